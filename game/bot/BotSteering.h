#pragma once

#include <glm/glm.hpp>

namespace game {

// How the bot turns a wish ("be there", "go that way") into a push of the stick, in the world's
// X-Y plane where the joystick moves the weapon. A push has a length of at most 1 (full stick).
struct BotSteering {
    // Push per metre per second of wished speed, to hold a speed against the body's drag.
    static constexpr float kHoldGain = 0.2f;
    // Push per metre per second of speed error.
    static constexpr float kCorrectGain = 0.25f;
    // Wished speed per metre still to go, so the body slows down as it arrives.
    static constexpr float kArriveGain = 4.0f;

    // Brings a body at `position` moving at `velocity` to `target`, at no more than `cruiseSpeed`.
    static glm::vec2 Seek(const glm::vec2& position, const glm::vec2& velocity, const glm::vec2& target,
                          float cruiseSpeed);
    // Full stick along `direction` (nothing for a zero direction).
    static glm::vec2 Full(const glm::vec2& direction);
    // The push cut to full stick.
    static glm::vec2 Clamp(const glm::vec2& push);
    // The direction turned by `radians`, counter-clockwise.
    static glm::vec2 Rotate(const glm::vec2& direction, float radians);
};

}  // namespace game
