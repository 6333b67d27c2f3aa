/*
 * Decides whether a button can be clicked and turns pointer calls into its events. PointerDown
 * begins a hold, PointerMoved reports crossings of the button's edge while the hold lasts, and
 * PointerUp ends it and clicks if the pointer is still over the button. Click tests the state
 * again at that moment, so a button disabled during the press does not fire OnClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

namespace {

// Every enabled component of this type on the entity and the entities above it passes the test.
template <typename T, typename Test>
bool AllAbove(const Entity& entity, Test test) {
    for (const Transform* node = &entity.GetTransform(); node; node = node->Parent()) {
        for (T* component : node->GetEntity().GetComponents<T>()) {
            if (component->Enabled() && !test(*component)) return false;
        }
    }
    return true;
}

Canvas* OutermostCanvas(const Entity& entity) {
    Canvas* outermost = nullptr;
    for (const Transform* node = &entity.GetTransform(); node; node = node->Parent()) {
        // Overwritten on the way up, so the canvas nearest the root wins.
        if (Canvas* canvas = node->GetEntity().GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

}  // namespace

Graphic* Button::TargetGraphic() const {
    // An explicit null is respected: after SetTargetGraphic(nullptr) the button has no target
    // graphic and does not fall back to one on its entity.
    if (_targetSet) return _target.Get();
    if (Image* image = GetComponent<Image>()) return image;
    return GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    _target = Ref<Graphic>(graphic);
    _targetSet = true;
    if (graphic) graphic->SetTintSource(this);
}

bool Button::IsInteractable() const {
    return Interactable &&
           AllAbove<CanvasGroup>(GetEntity(), [](const CanvasGroup& group) { return group.Interactable; });
}

bool Button::IsClickable() const {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    const auto letsPressesIn = [](const CanvasGroup& group) { return group.BlocksRaycasts; };
    if (!AllAbove<CanvasGroup>(GetEntity(), letsPressesIn)) return false;
    // A disabled canvas anywhere above hides the button.
    for (const Transform* node = &GetEntity().GetTransform(); node; node = node->Parent()) {
        if (Canvas* canvas = node->GetEntity().GetComponent<Canvas>(); canvas && !canvas->Enabled()) return false;
    }
    Canvas* root = OutermostCanvas(GetEntity());
    if (!root) return false;
    // Only a raycaster on the outermost canvas counts; one on a nested canvas does not make the
    // button clickable.
    UiRaycaster* raycaster = root->GetComponent<UiRaycaster>();
    return raycaster && raycaster->Enabled();
}

bool Button::Click() {
    if (!IsClickable()) return false;
    OnClick.Invoke();
    return true;
}

glm::vec4 Button::CurrentTint() const {
    // Tested first, so a button disabled while held shows the disabled tint, not the pressed one.
    if (!IsInteractable()) return DisabledTint;
    return IsPressed() ? PressedTint : NormalTint;
}

void Button::PointerDown() {
    _held = true;
    // The press starts over the button, so OnEnter fires only after the pointer has left and come
    // back.
    _over = true;
    OnPress.Invoke();
}

void Button::PointerMoved(bool over) {
    // Repeated reports of the same state are dropped, so OnEnter and OnLeave alternate within one
    // hold.
    if (!_held || over == _over) return;
    _over = over;
    if (over) {
        OnEnter.Invoke();
    } else {
        OnLeave.Invoke();
    }
}

void Button::PointerUp(bool over) {
    if (!_held) return;
    // The hold is cleared before the events run, so a handler that calls PointerUp again does
    // nothing. OnRelease comes before OnClick.
    _held = false;
    _over = false;
    OnRelease.Invoke();
    if (over) Click();
}

}  // namespace engine
