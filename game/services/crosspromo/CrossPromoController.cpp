/*
 * Picks the next configured card, fills the screen's widgets with it and reacts to taps on it.
 * OnCreated loads the cards and SetCard supplies the widgets; until both a screen and a card
 * exist, Show does nothing. The id and link of the card are remembered when it is shown, and a tap
 * works from those.
 */
#include "game/services/crosspromo/CrossPromoController.h"

#include "engine/content/ContentError.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/attribution/AttributionConstants.h"
#include "game/services/attribution/sdk/IAttributionSdk.h"
#include "game/services/core/GuardedSdkCall.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

void CrossPromoController::OnCreated() {
    if (!_context) return;
    try {
        _config = CrossPromoConfig::Load(_context->VexaroContentFolder());
    } catch (const engine::ContentError& error) {
        // The card list stays empty after a failure, which is what makes Show return early.
        engine::Log::Error("[Vexaro SDK] The cross-promotion is off: {}", error.what());
    }
}

void CrossPromoController::SetCard(const Card& card) {
    _screen = card.Screen;
    _title = card.Title;
    _text = card.Text;
    _icon = card.Icon;
    if (!card.Button) return;
    // The listener holds a Ref and tests it, so a click after the controller is gone does nothing.
    engine::Ref<CrossPromoController> self(this);
    card.Button->OnClick.AddListener([self] {
        if (self) self->OnCardClick();
    });
}

bool CrossPromoController::IsShown() const { return _screen && _screen->Opened(); }

void CrossPromoController::Show() {
    // Cancels a delayed show still waiting, so the card does not come up a second time.
    StopAllSequences();
    BaseMenuScreen* screen = _screen.Get();
    if (!screen || _config.Cards.empty() || IsShown()) return;
    // A new game each time the card comes up, counted across runs.
    int shown = 0;
    if (_context) {
        engine::Preferences& prefs = _context->Preferences();
        // A negative stored count would turn into a huge index in the cast below. The count goes
        // up only after the early return above, so a call that shows nothing uses up no turn.
        shown = std::max(0, prefs.GetInt(kShownKey));
        prefs.SetInt(kShownKey, shown + 1);
    }
    // With three cards, counts 0, 1, 2, 3 pick cards 0, 1, 2, 0. Without a context the count stays
    // 0 and the first card is picked.
    const CrossPromoConfig::Card& card = _config.Cards[static_cast<size_t>(shown) % _config.Cards.size()];
    _shownId = card.Id;
    _shownLink = card.Link;
    if (engine::Text* title = _title.Get()) title->Value = card.Title;
    if (engine::Text* text = _text.Get()) text->Value = card.Text;
    if (engine::Image* icon = _icon.Get()) icon->Sprite = card.Icon;
    screen->Open();
}

void CrossPromoController::ShowAfter(double realSeconds) {
    // A new delay replaces the one still running.
    StopAllSequences();
    StartSequence(ShowAfterSequence(realSeconds));
}

engine::Sequence CrossPromoController::ShowAfterSequence(double realSeconds) {
    co_await engine::WaitRealtime(realSeconds);
    Show();
}

void CrossPromoController::Hide() {
    // Also stops a delayed show, which would otherwise open the card after it was hidden.
    StopAllSequences();
    if (BaseMenuScreen* screen = _screen.Get()) screen->Close(true);
}

void CrossPromoController::OnCardClick() {
    if (!IsShown()) return;
    AnalyticsEventSender::SendDesignEvent("CrossPromo", _shownId);
    if (_context) {
        // The cross-promotion tokens are named after the cards; an empty token is not tracked.
        const AttributionEventTokens tokens(_context->AttributionTokens());
        const auto& table = tokens.TokensForCrossPromotion();
        const auto token = table.find(_shownId);
        IAttributionSdk& attribution = _context->Attribution();
        if (token != table.end() && !token->second.empty()) {
            // The guard logs a standard exception from the SDK and lets the link below still open.
            GuardedSdkCall("attribution", [&] { attribution.TrackEvent(TokenEvent(token->second)); });
        }
    }
    if (!_shownLink.empty() && _context) _context->OpenLink(_shownLink);
}

}  // namespace game
