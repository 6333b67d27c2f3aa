/*
 * Tests the solver that places a camera, with its rotation fixed, so that a set of points fits the
 * safe part of a portrait screen. The solved position is fed to the engine's own projection and
 * the resulting pixels are checked against the margins, so the solver's arithmetic is not tested
 * against itself. Distances are measured along the view direction from the anchor, not in a
 * straight line.
 */
#include "engine/render/CameraView.h"
#include "game/core/camera/GameplayFraming.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace game {
namespace {

// Matches the 540 by 960 screen used in the pixel checks; the two must change together.
constexpr float kAspect = 540.0f / 960.0f;
constexpr float kFieldOfView = 60.0f;

glm::quat LookingFrom(const glm::vec3& position, const glm::vec3& target) {
    // Position and target must differ, and the view must not point straight up or down, or the
    // rotation is undefined.
    return glm::quatLookAtLH(glm::normalize(target - position), glm::vec3(0, 1, 0));
}

// A body standing at x on the fight's plane: its head and feet, arms' reach to either side.
void Body(std::vector<glm::vec3>& points, float x) {
    // Each body adds four corners of a box one unit wide and two high: x = 1.5 gives 1 and 2 at
    // heights 2 and 0.
    for (float dx : {-0.5f, 0.5f}) {
        points.push_back({x + dx, 2.0f, 0.0f});
        points.push_back({x + dx, 0.0f, 0.0f});
    }
}

struct Shown {
    // The box starts inside out, so the first point replaces both ends.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    float distance = 0.0f;
};

Shown Project(const std::vector<glm::vec3>& points, const glm::vec3& position, const glm::quat& rotation) {
    engine::CameraView view;
    view.Position = position;
    view.Rotation = rotation;
    view.FieldOfView = kFieldOfView;
    view.Aspect = kAspect;
    Shown shown;
    for (const glm::vec3& point : points) {
        const glm::vec3 screen = view.WorldToScreenPoint(point, {540.0f, 960.0f});
        shown.min = glm::min(shown.min, glm::vec2(screen));
        shown.max = glm::max(shown.max, glm::vec2(screen));
    }
    shown.distance = glm::dot(glm::vec3(0, 1, 0) - position, view.Forward());
    return shown;
}

struct Spread {
    const char* what;
    std::vector<float> bodies;  // x of each body; the first is the hero at the anchor
};

class GameplayFramingSpread : public ::testing::TestWithParam<Spread> {};

// Through the real projection: whatever the spread, every body lands inside the safe area, and the
// camera is at its closest unless the spread needs it farther.
TEST_P(GameplayFramingSpread, EveryBodyLandsInTheSafeArea) {
    const FramingSettings settings;
    // Only the direction matters here; the solver picks the position.
    const glm::quat rotation = LookingFrom({0, 5.6f, -8.5f}, {0, 1, 0});
    std::vector<glm::vec3> points;
    for (float x : GetParam().bodies) Body(points, x);
    const std::optional<glm::vec3> position =
        GameplayFraming::Solve(points, {GetParam().bodies.front(), 1, 0}, rotation, kFieldOfView, kAspect, settings);
    ASSERT_TRUE(position.has_value());
    const Shown shown = Project(points, *position, rotation);
    constexpr float kTolerance = 1.0f;  // pixels
    EXPECT_GE(shown.min.x, 540.0f * settings.SafeLeft - kTolerance) << GetParam().what;
    EXPECT_LE(shown.max.x, 540.0f * (1.0f - settings.SafeRight) + kTolerance) << GetParam().what;
    // min.y is held against SafeTop, so screen y counts down from the top edge.
    EXPECT_GE(shown.min.y, 960.0f * settings.SafeTop - kTolerance) << GetParam().what;
    EXPECT_LE(shown.max.y, 960.0f * (1.0f - settings.SafeBottom) + kTolerance) << GetParam().what;
    if (GetParam().bodies.size() == 1) {
        EXPECT_NEAR(glm::dot(glm::vec3(GetParam().bodies.front(), 1, 0) - *position, rotation * glm::vec3(0, 0, 1)),
                    settings.MinDistance, 1e-3f)
            << "alone, the hero is shown from the closest distance";
        EXPECT_GT(shown.max.y - shown.min.y, 960.0f / 6.0f) << "the hero stands at least a sixth of the screen tall";
    } else {
        // As near as it fits: a step closer and some body would leave the safe area.
        const bool touches = shown.min.x < 540.0f * settings.SafeLeft + 2.0f ||
                             shown.max.x > 540.0f * (1.0f - settings.SafeRight) - 2.0f ||
                             shown.min.y < 960.0f * settings.SafeTop + 2.0f ||
                             shown.max.y > 960.0f * (1.0f - settings.SafeBottom) - 2.0f;
        const float distance = glm::dot(glm::vec3(GetParam().bodies.front(), 1, 0) - *position, rotation * glm::vec3(0, 0, 1));
        EXPECT_TRUE(touches || distance <= settings.MinDistance + 1e-3f) << GetParam().what << ": farther than needed";
    }
}

// The first x is the hero and becomes the anchor, so in the last case the other bodies all stand
// to the anchor's right.
INSTANTIATE_TEST_SUITE_P(Spreads, GameplayFramingSpread,
                         ::testing::Values(Spread{"alone", {0.0f}}, Spread{"one close", {0.0f, 1.5f}},
                                           Spread{"one far right", {0.0f, 5.3f}}, Spread{"both sides", {0.0f, -7.0f, 7.0f}},
                                           Spread{"hero at an edge", {-6.0f, 4.0f, 6.5f}}));

TEST(GameplayFramingTest, SpreadingWidensAndDeathsTighten) {
    const FramingSettings settings;
    const glm::quat rotation = LookingFrom({0, 5.6f, -8.5f}, {0, 1, 0});
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    float last = 0.0f;
    for (float spread : {2.0f, 4.0f, 6.0f, 8.0f}) {
        std::vector<glm::vec3> points;
        Body(points, 0.0f);
        Body(points, spread);
        Body(points, -spread);
        const float distance = glm::dot(glm::vec3(0, 1, 0) - *GameplayFraming::Solve(points, {0, 1, 0}, rotation, kFieldOfView,
                                                                                      kAspect, settings),
                                        forward);
        // Equal distances are allowed, since narrow spreads can both rest at MinDistance; the
        // check after the loop requires the widest one to be beyond it.
        EXPECT_GE(distance, last) << "a wider fight is never framed closer";
        last = distance;
    }
    EXPECT_GT(last, settings.MinDistance);
    // With no points there is nothing to frame, and the result is empty.
    EXPECT_FALSE(GameplayFraming::Solve({}, {0, 1, 0}, rotation, kFieldOfView, kAspect, settings).has_value());
}

}  // namespace
}  // namespace game
