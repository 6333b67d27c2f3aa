#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class Image;
class RectTransform;
}

namespace game {

// The value a health bar shows, from 0 to its maximum.
struct HealthSlider {
    float MinValue = 0.0f;
    float MaxValue = 100.0f;
    float Value = 100.0f;
};

// A health bar over a character, drawn on the screen: a dark back and a fill whose length shows the
// value against the maximum, kept over a target (the character's hip) at a world offset. Its size
// is in canvas units of the reference screen, so it keeps its size in pixels however far the
// camera is. Bars that would overlap on screen are stacked: the lower keeps its place and the
// others move up above it. It fades with the alpha of the canvas group on its entity.
class HealthBarUI : public engine::Component {
public:
    struct Look {
        glm::vec2 Size{120.0f, 16.0f};  // canvas units of the 1080 x 1920 reference screen
        glm::vec4 FillColour{0.3f, 0.85f, 0.3f, 1.0f};
        glm::vec4 BackColour{0.1f, 0.1f, 0.1f, 1.0f};
    };
    static constexpr int kSortOrder = 4;
    // Window pixels between stacked bars.
    static constexpr float kStackGap = 2.0f;

    // Makes a bar entity (with its canvas and canvas group) under the parent.
    static HealthBarUI& Build(engine::Scene& scene, engine::Transform* parent, const Look& look);

    HealthSlider Slider;

    // The maximum and the value both become `health`.
    void SetMaxHealth(float health);
    void SetHealth(float health);
    void SetFollow(engine::Transform& target, const glm::vec3& offset);
    // How much of the bar is filled, 0 to 1.
    float FillFraction() const;
    engine::CanvasGroup* Group() const { return GetComponent<engine::CanvasGroup>(); }
    // Where the bar was put on the screen this frame (window pixels); nothing while it is off screen.
    std::optional<engine::UiRect> ScreenRect() const { return _placed; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    // Moves rects up (towards smaller y) until no two overlap, keeping the lowest of each pile in place.
    static void Stack(std::vector<engine::UiRect>& rects, float gap);

private:
    void SetParts(engine::RectTransform& bar, engine::Image& fill, const Look& look);
    void Refresh();
    std::optional<engine::UiRect> WantedRect() const;
    static void PlaceAll(engine::World& world);

    engine::Ref<engine::RectTransform> _bar;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Entity> _target;
    glm::vec3 _offset{0.0f, 1.0f, 0.0f};
    Look _look;
    std::optional<engine::UiRect> _placed;
};

}  // namespace game
