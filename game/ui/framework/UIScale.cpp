/*
 * Scales one target transform, by tween or at once, and keeps a shown flag beside it. Each state
 * change kills the running tween first, so two never write the same scale.
 */
#include "game/ui/framework/UIScale.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIScale::OnCreated() {
    if (UseThisTransform) Content = GetEntity();
    if (!Content) engine::Log::Error("UIScale on {} has nothing to scale", GetEntity().Name());
    ResetToDefault();
}

engine::Transform* UIScale::Target() const {
    // Looked up on every call, so callers must handle a null when Content refers to nothing.
    engine::Entity* content = Content.Get();
    return content ? &content->GetTransform() : nullptr;
}

void UIScale::ResetToDefault() {
    _tween.Kill();
    _isActive = false;
    if (engine::Transform* target = Target()) target->SetLocalScale(ScaleFrom);
}

void UIScale::SetShown() {
    _tween.Kill();
    _isActive = true;
    if (engine::Transform* target = Target()) target->SetLocalScale(ScaleTo);
}

void UIScale::Play() {
    _tween.Kill();
    _isActive = true;
    engine::Transform* target = Target();
    if (!target) return;
    target->SetLocalScale(ScaleFrom);
    _tween = engine::Tweens::DoScale(*target, ScaleTo, ScaleDuration).SetEase(ScaleEase).SetUpdate(true);
}

// Shrinks from whatever scale the target has now, so hiding during a pop does not jump to ScaleTo
// first.
void UIScale::Hide() {
    _tween.Kill();
    _isActive = false;
    engine::Transform* target = Target();
    if (!target) return;
    // The library's default ease: a hide is a plain shrink.
    _tween = engine::Tweens::DoScale(*target, glm::vec3(0.0f), ScaleDuration * 0.5f).SetUpdate(true);
}

}  // namespace game
