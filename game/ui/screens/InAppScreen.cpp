/*
 * Wraps the base screen's opening and closing with an interstitial check after each, hiding the
 * cross-promo card on opening and asking for it again after a delay on closing. The daily coins
 * label is translated on creation, on each opening and when the language changes. Steps that need
 * the objects passed to Construct are skipped while those are null.
 */
#include "game/ui/screens/InAppScreen.h"

#include "engine/ui/Text.h"
#include "game/base/GameSystems.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/services/crosspromo/CrossPromoController.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UiFactory.h"

namespace game {

void InAppScreen::Construct(InterstitialShower& interstitialShower, UIFacade& uiFacade) {
    _interstitialShower = &interstitialShower;
    _uiFacade = &uiFacade;
}

void InAppScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    ShowDailyCoinsText();
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        engine::Ref<InAppScreen> self(this);
        // The callback captures a Ref and tests it, so it does not touch the screen once that Ref
        // is empty.
        _languageToken = systems->GetLocalization().SubscribeLanguageChanged([self](const std::string&) {
            if (self) self->ShowDailyCoinsText();
        });
    }
}

void InAppScreen::OnDestroyed() {
    // A zero token means OnCreated stored no subscription, so there is nothing to remove.
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageToken) {
        systems->GetLocalization().Unsubscribe(_languageToken);
    }
}

void InAppScreen::ShowDailyCoinsText() {
    if (_dailyCoins) _dailyCoins->Value = UiFactory::Translate(GetWorld(), "DAILY") + " 100.000";
}

void InAppScreen::Open() {
    ShowDailyCoinsText();
    BaseMenuScreen::Open();
    if (_interstitialShower) _interstitialShower->CheckPossibleToShowInterstitial();
    if (CrossPromoController* promo = CrossPromo()) promo->Hide();
}

void InAppScreen::Close() {
    BaseMenuScreen::Close();
    if (_interstitialShower) _interstitialShower->CheckPossibleToShowInterstitial();
    if (CrossPromoController* promo = CrossPromo()) promo->ShowAfter(kCrossPromoDelaySeconds);
}

CrossPromoController* InAppScreen::CrossPromo() const {
    return _uiFacade ? _uiFacade->GetCrossPromoController() : nullptr;
}

}  // namespace game
