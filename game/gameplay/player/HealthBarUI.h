#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <glm/glm.hpp>

namespace game {

// The value a health bar shows, from 0 to its maximum.
struct HealthSlider {
    float MinValue = 0.0f;
    float MaxValue = 100.0f;
    float Value = 100.0f;
};

// A health bar drawn in the world above a character: a dark back and a fill whose length shows the
// value against the maximum. It follows a target (the character's hip) at an offset, lying in the
// X-Y plane that faces the camera, and fades with the alpha of the canvas group on its entity.
class HealthBarUI : public engine::Component {
public:
    struct Look {
        glm::vec2 Size{0.8f, 0.08f};  // world units
        glm::vec4 FillColour{0.3f, 0.85f, 0.3f, 1.0f};
        glm::vec4 BackColour{0.1f, 0.1f, 0.1f, 1.0f};
    };

    // Makes a bar entity (with its canvas group) under the parent.
    static HealthBarUI& Build(engine::Scene& scene, engine::Transform* parent, const Look& look);

    HealthSlider Slider;

    // The maximum and the value both become `health`.
    void SetMaxHealth(float health);
    void SetHealth(float health);
    void SetFollow(engine::Transform& target, const glm::vec3& offset);
    // How much of the bar is filled, 0 to 1.
    float FillFraction() const;
    engine::CanvasGroup* Group() const { return GetComponent<engine::CanvasGroup>(); }

    void OnFrame() override;

private:
    void SetParts(engine::MeshRenderer& back, engine::MeshRenderer& fill, const Look& look);
    void Refresh();

    engine::Ref<engine::MeshRenderer> _back;
    engine::Ref<engine::MeshRenderer> _fill;
    engine::Ref<engine::Entity> _target;
    glm::vec3 _offset{0.0f, 1.0f, 0.0f};
    Look _look;
};

}  // namespace game
