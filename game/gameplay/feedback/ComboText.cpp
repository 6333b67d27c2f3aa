/*
 * Counts kills from the EnemyDeath event and drives the combo label. Each counted kill restarts
 * one waiting sequence, and when that runs out Hide clears both the count and the label. The event
 * and the language subscription are taken in OnCreated and given back in OnDestroyed. SetParts has
 * to run before anything can be shown, as it supplies the label and its normal font size.
 */
#include "game/gameplay/feedback/ComboText.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/feedback/LabelFit.h"
#include "game/ui/framework/UiFactory.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr float kAppearFromScale = 0.5f;

}  // namespace

void ComboText::SetParts(engine::Entity& content, engine::Text& text) {
    _content = content;
    _text = text;
    // Taken before any fitting, so that Localize always fits from the full size and not from an
    // already shrunken one.
    _baseFontSize = text.FontSize;
    content.SetActive(false);
}

void ComboText::OnCreated() {
    EventManager::Subscribe(EventName::EnemyDeath, this, &ComboText::Show);
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        // The callback checks a Ref instead of using a bare pointer, so a language change after
        // the component is gone does nothing.
        engine::Ref<ComboText> self(this);
        _languageToken = systems->GetLocalization().SubscribeLanguageChanged([self](const std::string&) {
            if (self) self->Localize();
        });
    }
}

void ComboText::OnDisabled() { Hide(); }

void ComboText::OnDestroyed() {
    EventManager::Unsubscribe(EventName::EnemyDeath, this, &ComboText::Show);
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageToken) {
        systems->GetLocalization().Unsubscribe(_languageToken);
    }
}

void ComboText::Show() {
    // Kills made while the gameplay screen is not shown count for nothing.
    if (!IsActiveAndEnabled()) return;
    // The old wait must end first, or it would reset the count in the middle of the new one. With
    // a delay of 5 seconds, kills at 0, 4 and 8 make a combo of 3 that ends at 13.
    _resetWait.Stop();
    ++_comboCount;
    _resetWait = StartSequence(ResetAfterDelay());
    // One kill is no combo: the count shows from the second kill in a row.
    if (_comboCount < kFirstShownCount) return;
    if (engine::Entity* content = _content.Get()) {
        // Switching off and on makes an already visible label count as newly shown for each
        // further kill.
        content->SetActive(false);
        content->SetActive(true);
    }
    WriteText();
    PlayAppear();
}

void ComboText::Hide() {
    _resetWait.Stop();
    _comboCount = 0;
    if (engine::Entity* content = _content.Get()) content->SetActive(false);
}

// Also runs while the label is hidden; Show writes the text again before it is next seen.
void ComboText::Localize() {
    WriteText();
    if (engine::Text* text = _text.Get()) LabelFit::FitOnce(*text, _baseFontSize);
}

bool ComboText::IsShown() const {
    const engine::Entity* content = _content.Get();
    return content && content->ActiveSelf();
}

std::string ComboText::CurrentText() const {
    const engine::Text* text = _text.Get();
    return text ? text->Value : std::string();
}

void ComboText::WriteText() {
    engine::Text* text = _text.Get();
    if (!text) return;
    text->Value = fmt::format("{} x{}", UiFactory::Translate(GetWorld(), ComboTerm), _comboCount);
}

void ComboText::PlayAppear() {
    engine::Entity* content = _content.Get();
    if (!content) return;
    // A quick second kill can arrive during the pop-in; two tweens would then fight over the same
    // scale.
    engine::Tweens::KillAll(*content);
    content->GetTransform().SetLocalScale(glm::vec3(kAppearFromScale));
    // Real time: a kill that starts the head-shot slow motion still pops at full speed.
    engine::Tweens::DoScale(content->GetTransform(), 1.0f, AppearSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

engine::Sequence ComboText::ResetAfterDelay() {
    co_await engine::Wait(DelayToReset);
    Hide();
}

}  // namespace game
