#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace engine {
class Button;
}

namespace game {

// Press feedback of a button: its content shrinks while held with the pointer over it and grows
// back on release or when the pointer slides off. Only an interactable button reacts.
class ButtonAnimationController : public engine::Component {
public:
    // Default: the button and the entity of this component.
    engine::Ref<engine::Button> TargetButton;
    engine::Ref<engine::Entity> Content;
    float AnimationDuration = 0.15f;  // seconds, unscaled
    glm::vec3 NormalScale{1.0f};

    glm::vec3 PressedScale() const { return _pressedScale; }
    void SetPressedScale(const glm::vec3& scale) { _pressedScale = scale; }
    bool Pressed() const { return _pressed; }

    void OnCreated() override;

private:
    void OnPress();
    void OnRelease();
    void OnLeave();
    void OnEnter();
    bool Reacts() const;
    void ScaleTo(const glm::vec3& scale);

    glm::vec3 _pressedScale{0.9f};
    bool _pressed = false;
    engine::Tween _pressedAnimation;
};

}  // namespace game
