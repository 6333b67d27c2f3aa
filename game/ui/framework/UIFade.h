#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Fades the canvas group on its entity between two alphas, on unscaled time. A new play or hide first
// jumps a running fade to its end.
class UIFade : public engine::Component {
public:
    float FadeFrom = 0.0f;
    float FadeTo = 1.0f;
    engine::Ease FadeEase = engine::Ease::OutBack;
    float FadeDuration = 0.35f;  // seconds; a hide takes half of it

    float Duration() const { return FadeDuration; }
    engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
    bool IsFading() const { return _tween.IsActive(); }

    void OnCreated() override;

    void Play();
    void Hide();
    // Alpha at the start or the end at once.
    void ResetFrom();
    void ResetTo();

private:
    void FadeTowards(float alpha, float seconds);
    void SetAlphaNow(float alpha);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _tween;
};

}  // namespace game
