/*
 * Follows one touch by its id and turns its distance from the press point into axes. Enabling
 * registers the stick with the world's Input, if there is one; disabling lets go and unregisters.
 */
#include "engine/input/FloatingJoystick.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the division in OnTouchMoved away from zero; the constructor stores its radius unclamped,
// so that method applies the limit again.
constexpr float kMinRadius = 1.0f;

}  // namespace

void FloatingJoystick::SetRadius(float pixels) { _radius = std::max(kMinRadius, pixels); }

glm::vec2 FloatingJoystick::KnobPosition() const {
    // Axes are up-positive, pixels grow downwards.
    return _base + glm::vec2(_axes.x, -_axes.y) * _radius;
}

void FloatingJoystick::Release() {
    _touchId.reset();
    _axes = glm::vec2(0.0f);
}

bool FloatingJoystick::Accepts(const glm::vec2& position) const {
    if (!IsActiveAndEnabled() || !_interactable || _touchId) return false;
    if (_area && (glm::any(glm::lessThan(position, _area->min)) || glm::any(glm::greaterThan(position, _area->max)))) {
        return false;
    }
    return !_pressFilter || _pressFilter();
}

bool FloatingJoystick::OnTouchBegan(const Touch& touch) {
    if (!Accepts(touch.Position)) return false;
    _touchId = touch.Id;
    _base = touch.Position;
    _axes = glm::vec2(0.0f);
    if (_onPress) _onPress();
    return true;
}

void FloatingJoystick::OnTouchMoved(const Touch& touch) {
    // With no press held the optional is empty and equals no id, so stray moves are dropped.
    if (_touchId != touch.Id) return;
    glm::vec2 offset = (touch.Position - _base) / std::max(kMinRadius, _radius);
    const float length = glm::length(offset);
    // At radius 100, a drag of (30, -40) gives axes (0.3, 0.4); (300, 400) has length 5 and is cut
    // to (0.6, -0.8).
    if (length > 1.0f) offset /= length;
    _axes = glm::vec2(offset.x, -offset.y);
}

void FloatingJoystick::OnTouchEnded(const Touch& touch) {
    if (_touchId == touch.Id) Release();
}

void FloatingJoystick::OnEnabled() {
    if (auto* input = GetWorld().FindSystem<Input>()) input->AddHandler(*this, _priority);
}

void FloatingJoystick::OnDisabled() {
    // Unregistering sends no OnTouchEnded, so without this the axes would stay deflected.
    Release();
    StopListening();
}

}  // namespace engine
