#pragma once

#include <glm/glm.hpp>

namespace engine {
class Random;
}

namespace game {

// Swings the weapon through one point of an enemy the way a player does: full stick through the
// point and on past it, then back through it from the side the stroke ended on, each stroke at a
// slightly different angle, so the blade crosses the point at speed every time. From afar it
// first closes in. Works in the world's X-Y plane, in scaled (game) seconds.
class SwingPlanner {
public:
    // Metres past the target a stroke goes before it turns back.
    static constexpr float kFollowThrough = 0.6f;
    // Farther than this from the target (metres), the weapon closes in before it strokes.
    static constexpr float kStrokeRange = 2.0f * kFollowThrough;
    // Longest stroke, in seconds, before it turns back anyway (held up by a wall or a body).
    static constexpr double kMaxStrokeSeconds = 0.8;
    // Largest turn of a stroke's direction against the reverse of the last one (radians).
    static constexpr float kAngleJitter = 0.1f;
    // Least height above the floor (metres) a stroke aims at, so low strokes skim the ground.
    static constexpr float kFloorClearance = 0.35f;

    enum class Phase { Approach, Stroke };

    // The push for this frame. `weapon` is the weapon's position, `target` the point to strike,
    // `floor` the height of the ground, `now` the game time.
    glm::vec2 Plan(const glm::vec2& weapon, const glm::vec2& target, float floor, double now, engine::Random& random);
    // Starts over with a fresh approach (a new target).
    void Reset() { _phase = Phase::Approach; }

    Phase CurrentPhase() const { return _phase; }
    // Strokes turned back from since the last reset.
    int Strokes() const { return _strokes; }
    glm::vec2 StrokeDirection() const { return _direction; }

private:
    Phase _phase = Phase::Approach;
    glm::vec2 _direction{1.0f, 0.0f};
    double _strokeStart = 0.0;
    int _strokes = 0;
};

}  // namespace game
