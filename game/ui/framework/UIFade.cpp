/*
 * Drives a canvas group's alpha, either by a tween (Play, Hide) or at once (ResetFrom, ResetTo).
 * OnCreated must find the group first; without one the fades and resets change nothing.
 */
#include "game/ui/framework/UIFade.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace game {

void UIFade::OnCreated() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) engine::Log::Error("UIFade on {} has no canvas group to fade", GetEntity().Name());
    SetAlphaNow(FadeFrom);
}

void UIFade::Play() { FadeTowards(FadeTo, FadeDuration); }

void UIFade::Hide() { FadeTowards(FadeFrom, FadeDuration * 0.5f); }

void UIFade::ResetFrom() { SetAlphaNow(FadeFrom); }

void UIFade::ResetTo() { SetAlphaNow(FadeTo); }

void UIFade::FadeTowards(float alpha, float seconds) {
    // Kill(true) completes the old fade, so the new one starts from that fade's end alpha, not
    // from a value halfway.
    _tween.Kill(true);
    if (!_canvasGroup) return;
    _tween = engine::UiTweens::DoFade(*_canvasGroup, alpha, seconds).SetEase(FadeEase).SetUpdate(true);
}

void UIFade::SetAlphaNow(float alpha) {
    // A fade still running would write over the value on its next step.
    _tween.Kill();
    if (_canvasGroup) _canvasGroup->Alpha = alpha;
}

}  // namespace game
