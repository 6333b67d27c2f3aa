/*
 * Listens to a button's four pointer events and answers each with a scale tween on the content. A
 * remembered press lets the content shrink again when the pointer slides back on.
 */
#include "game/ui/framework/ButtonAnimationController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonAnimationController::OnCreated() {
    // Only empty fields are filled, so a target or content chosen before creation is kept.
    if (!TargetButton) TargetButton = GetComponent<engine::Button>();
    if (!Content) Content = GetEntity();
    engine::Button* button = TargetButton.Get();
    if (!button) return;
    button->OnPress.AddListener([this] { OnPress(); }, Id());
    button->OnRelease.AddListener([this] { OnRelease(); }, Id());
    button->OnLeave.AddListener([this] { OnLeave(); }, Id());
    button->OnEnter.AddListener([this] { OnEnter(); }, Id());
}

bool ButtonAnimationController::Reacts() const {
    const engine::Button* button = TargetButton.Get();
    return button && button->IsInteractable() && Content;
}

void ButtonAnimationController::OnPress() {
    if (!Reacts()) return;
    _pressed = true;
    ScaleTo(_pressedScale);
}

void ButtonAnimationController::OnRelease() {
    if (!Reacts()) return;
    _pressed = false;
    ScaleTo(NormalScale);
}

void ButtonAnimationController::OnLeave() {
    // The press is kept on purpose of OnEnter: press gives 0.9, sliding off 1.0, sliding back 0.9
    // again.
    if (Reacts()) ScaleTo(NormalScale);
}

void ButtonAnimationController::OnEnter() {
    if (Reacts() && _pressed) ScaleTo(_pressedScale);
}

void ButtonAnimationController::ScaleTo(const glm::vec3& scale) {
    // The running tween must end first, or two would write the same scale.
    _pressedAnimation.Kill();
    _pressedAnimation =
        engine::Tweens::DoScale(Content->GetTransform(), scale, AnimationDuration).SetUpdate(true);
}

}  // namespace game
