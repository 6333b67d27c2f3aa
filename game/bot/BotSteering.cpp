/*
 * Computes stick pushes from the arguments alone, with no state kept between calls.
 */
#include "game/bot/BotSteering.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Lengths up to this count as zero, so a direction is not divided by a zero length.
constexpr float kTiny = 1e-6f;

}  // namespace

glm::vec2 BotSteering::Seek(const glm::vec2& position, const glm::vec2& velocity, const glm::vec2& target,
                            float cruiseSpeed) {
    const glm::vec2 offset = target - position;
    const float distance = glm::length(offset);
    const glm::vec2 wished =
        distance > kTiny ? offset / distance * std::min(cruiseSpeed, distance * kArriveGain) : glm::vec2(0.0f);
    // At rest 0.5 m away with a cruise speed of 6, the wished speed is 2 and the push 2 * 0.2 + 2
    // * 0.25 = 0.9; from 2 m away it is 6, and the push of 2.7 is cut to 1.
    return Clamp(wished * kHoldGain + (wished - velocity) * kCorrectGain);
}

glm::vec2 BotSteering::Full(const glm::vec2& direction) {
    const float length = glm::length(direction);
    return length > kTiny ? direction / length : glm::vec2(0.0f);
}

glm::vec2 BotSteering::Clamp(const glm::vec2& push) {
    const float length = glm::length(push);
    return length > 1.0f ? push / length : push;
}

glm::vec2 BotSteering::Rotate(const glm::vec2& direction, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

}  // namespace game
