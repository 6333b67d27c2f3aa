/*
 * Chains strokes back and forth through a target, keeping phase, direction and start time between
 * calls. Beyond the stroke range it drops back to closing in.
 */
#include "game/bot/SwingPlanner.h"

#include "engine/core/Random.h"
#include "game/bot/BotSteering.h"

#include <algorithm>

namespace game {

glm::vec2 SwingPlanner::Plan(const glm::vec2& weapon, const glm::vec2& target, float floor, double now,
                             engine::Random& random) {
    const glm::vec2 towards = target - weapon;
    if (glm::length(towards) > kStrokeRange) {
        // A stroke broken off by distance zeroes the count; Reset leaves it as it is.
        if (_phase == Phase::Stroke) _strokes = 0;
        _phase = Phase::Approach;
        return BotSteering::Full(towards);
    }
    if (_phase == Phase::Approach) {
        // The first stroke goes on the way in, a little off the straight line.
        _phase = Phase::Stroke;
        _direction = BotSteering::Rotate(BotSteering::Full(towards), random.Range(-kAngleJitter, kAngleJitter));
        _strokeStart = now;
    }
    // The dot product is the distance past the target along the stroke. With the target at x = 2
    // and a stroke to the right, it turns beyond 2.3 while aiming at 2.6, so the push never dies
    // away at the end.
    const bool past = glm::dot(weapon - target, _direction) > kFollowThrough * 0.5f;
    if (past || now - _strokeStart > kMaxStrokeSeconds) {
        ++_strokes;
        _direction = BotSteering::Rotate(-_direction, random.Range(-kAngleJitter, kAngleJitter));
        _strokeStart = now;
    }
    glm::vec2 end = target + _direction * kFollowThrough;
    end.y = std::max(end.y, floor + kFloorClearance);
    return BotSteering::Full(end - weapon);
}

}  // namespace game
