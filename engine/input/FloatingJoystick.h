#pragma once

#include "engine/core/Component.h"
#include "engine/input/TouchHandler.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>

namespace engine {

// An on-screen stick that appears where a press starts: dragging away from that point gives two
// axes in -1..1 (right and up are positive), reaching full deflection at the radius and staying
// there beyond it; letting go returns both to zero. It takes the first press that starts in its
// area (the whole window unless set) and ignores further fingers until that one lifts. Presses
// are ignored while it is not interactable or while the press filter says no. Deactivating its
// entity (or disabling it) hides it and lets go. It listens to the world's Input on its own; a
// router of its own may instead call the touch handlers directly.
class FloatingJoystick : public Component, public TouchHandler {
public:
    explicit FloatingJoystick(float radiusPixels = 100.0f) : _radius(radiusPixels) {}

    float Radius() const { return _radius; }
    void SetRadius(float pixels);
    // The window rectangle (pixels) a press must start in.
    void SetArea(const glm::vec2& min, const glm::vec2& max) { _area = Area{min, max}; }
    void ClearArea() { _area.reset(); }
    // Offered touches before handlers of lower priority (set before it is enabled).
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Presses count only while this returns true.
    void SetPressFilter(std::function<bool()> filter) { _pressFilter = std::move(filter); }
    // Called when a press is taken, before any movement.
    void SetOnPress(std::function<void()> onPress) { _onPress = std::move(onPress); }

    float Horizontal() const { return _axes.x; }
    float Vertical() const { return _axes.y; }
    glm::vec2 Direction() const { return _axes; }
    bool IsPressed() const { return _touchId.has_value(); }
    // Where to draw it while pressed: the press point and the knob, in window pixels.
    glm::vec2 BasePosition() const { return _base; }
    glm::vec2 KnobPosition() const;
    // Lets go as if the finger lifted.
    void Release();

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Area {
        glm::vec2 min;
        glm::vec2 max;
    };

    bool Accepts(const glm::vec2& position) const;

    float _radius;
    std::optional<Area> _area;
    int _priority = 0;
    bool _interactable = true;
    std::function<bool()> _pressFilter;
    std::function<void()> _onPress;
    std::optional<int> _touchId;
    glm::vec2 _base{0.0f};
    glm::vec2 _axes{0.0f};
};

}  // namespace engine
