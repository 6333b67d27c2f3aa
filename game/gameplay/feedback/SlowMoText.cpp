/*
 * Shows a random praise word for each Headshots event and animates it in, holds it and shrinks it
 * away. Show picks the word, reactivates the label and starts the sequence, while a language
 * change only rewrites and refits the text. Both subscriptions are made in OnCreated and must be
 * undone in OnDestroyed.
 */
#include "game/gameplay/feedback/SlowMoText.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/feedback/LabelFit.h"
#include "game/ui/framework/UiFactory.h"

namespace game {

void SlowMoText::SetParts(engine::Entity& content, engine::Text& text) {
    _content = content;
    _text = text;
    // Kept before any fit, because FitOnce overwrites the label's own size.
    _baseFontSize = text.FontSize;
    content.SetActive(false);
}

void SlowMoText::OnCreated() {
    EventManager::Subscribe(EventName::Headshots, this, &SlowMoText::Show);
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        // The callback is held by the localization, so it checks that this component still exists.
        engine::Ref<SlowMoText> self(this);
        _languageToken = systems->GetLocalization().SubscribeLanguageChanged([self](const std::string&) {
            if (self) self->Localize();
        });
    }
}

void SlowMoText::OnDisabled() { Hide(); }

void SlowMoText::OnDestroyed() {
    EventManager::Unsubscribe(EventName::Headshots, this, &SlowMoText::Show);
    if (GameSystems* systems = GameSystems::Of(GetWorld()); systems && _languageToken) {
        systems->GetLocalization().Unsubscribe(_languageToken);
    }
}

void SlowMoText::Show() {
    // The subscription lasts while the component is disabled, so events can still arrive then.
    if (!IsActiveAndEnabled()) return;
    WriteRandomPraise();
    if (engine::Entity* content = _content.Get()) {
        content->SetActive(false);
        content->SetActive(true);
    }
    PlayAppear();
}

void SlowMoText::Hide() {
    _appear.Kill();
    if (engine::Entity* content = _content.Get()) content->SetActive(false);
}

void SlowMoText::Localize() {
    WriteRandomPraise();
    if (engine::Text* text = _text.Get()) LabelFit::FitOnce(*text, _baseFontSize);
}

bool SlowMoText::IsShown() const {
    const engine::Entity* content = _content.Get();
    // After the shrink the entity is still active at scale zero, so the active flag alone would
    // report a finished word as shown.
    return content && content->ActiveSelf() && content->GetTransform().LocalScale().x > 0.0f;
}

std::string SlowMoText::CurrentText() const {
    const engine::Text* text = _text.Get();
    return text ? text->Value : std::string();
}

void SlowMoText::WriteRandomPraise() {
    engine::Text* text = _text.Get();
    if (!text || Praises.empty()) return;
    // The upper bound is exclusive: four words give 0 to 3.
    const int pick = GetWorld().GetRandom().Range(0, static_cast<int>(Praises.size()));
    text->Value = UiFactory::Translate(GetWorld(), Praises[static_cast<size_t>(pick)]);
}

void SlowMoText::PlayAppear() {
    engine::Entity* content = _content.Get();
    if (!content) return;
    // A sequence still running would fight the new one over the scale. The defaults take 0.25 +
    // 1.2 + 0.25 = 1.7 seconds.
    _appear.Kill();
    engine::Transform& transform = content->GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    // Real time: the word comes with the head-shot's slow motion and must not crawl.
    _appear = engine::Tweens::NewSequence();
    _appear.Append(engine::Tweens::DoScale(transform, 1.0f, AppearSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(ShowSeconds)
        .Append(engine::Tweens::DoScale(transform, 0.0f, AppearSeconds).SetEase(engine::Ease::OutQuad));
    _appear.SetUpdate(true);
}

}  // namespace game
