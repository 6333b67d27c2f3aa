/*
 * Runs the transform tweens in a small world and checks where they pass and where they end. Each
 * test starts tweens on fresh entities, steps the world's clock and reads the transforms back. End
 * values are mostly compared exactly, because a tween has to write its target at the end and not a
 * nearly equal interpolated value. Values along the way get a tolerance or a bound, since they
 * depend on where the frames fall.
 */
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

class TransformTweensTest : public ::testing::Test {
protected:
    void SetUp() override { world.AddSystem(tweens); }

    Transform& MakeTransform(const glm::vec3& position = glm::vec3(0.0f)) {
        Transform& transform = scene.CreateEntity("Moved").GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    // Members are destroyed in reverse order, so declaring the system before the world keeps it
    // alive until the world that uses it is gone.
    TweenSystem tweens;
    World world{7};
    Scene& scene = world.CreateScene("Test");
};

TEST_F(TransformTweensTest, MoveScaleAndRotateEndExactlyWhereAsked) {
    Entity& parent = scene.CreateEntity("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The parent's offset tells world space from local space: DoMove aims at a world position, so
    // the child has to end at local -9, 2, 3.
    Transform& moved = scene.CreateEntity("Child", &parent.GetTransform()).GetTransform();
    Transform& local = MakeTransform({1, 2, 3});
    Transform& scaled = MakeTransform();
    Transform& turned = MakeTransform();

    Tweens::DoMove(moved, {1, 2, 3}, 0.5f).SetEase(Ease::OutBounce);
    Tweens::DoLocalMove(local, {-1, 0, 0}, 0.5f);
    // OutBack overshoots on the way, which makes an exact landing on 2.5 a stronger check.
    Tweens::DoScale(scaled, 2.5f, 0.5f).SetEase(Ease::OutBack);
    Tweens::DoRotate(turned, glm::vec3(0, 90, 0), 0.5f);
    world.Advance(0.25);
    // Halfway through the tween the target must not have been reached, which rules out a jump
    // straight to the end.
    EXPECT_GT(Distance(moved.Position(), {1, 2, 3}), 0.01f);
    world.Advance(0.5);

    EXPECT_EQ(moved.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(local.LocalPosition(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(scaled.LocalScale(), glm::vec3(2.5f));
    // A quarter turn about y brings Forward onto +x. The rotation involves rounding, so this one
    // gets a tolerance.
    EXPECT_LT(Distance(turned.Forward(), {1, 0, 0}), 1e-4f);
}

TEST_F(TransformTweensTest, PunchesSwingAndReturnExactlyToTheStart) {
    Transform& scaled = MakeTransform();
    scaled.SetLocalScale(glm::vec3(1.5f));
    Transform& pushed = MakeTransform({2, 0, 0});
    Tweens::DoPunchScale(scaled, glm::vec3(0.3f), 0.5f, 10, 1.0f);
    Tweens::DoPunchPosition(pushed, {0, 1, 0}, 0.5f, 6, 0.0f).SetEase(Ease::Linear);

    float largestScale = 0.0f;
    float lowestY = 0.0f;
    float highestY = 0.0f;
    // 40 frames of 1/60 s make about 0.67 s, which is past the 0.5 s duration, so the loop sees
    // the whole swing and the rest after it.
    for (int frame = 0; frame < 40; ++frame) {
        world.Tick(1.0f / 60);
        largestScale = std::max(largestScale, scaled.LocalScale().x);
        lowestY = std::min(lowestY, pushed.LocalPosition().y);
        highestY = std::max(highestY, pushed.LocalPosition().y);
    }
    EXPECT_EQ(scaled.LocalScale(), glm::vec3(1.5f));
    EXPECT_EQ(pushed.LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_GT(largestScale, 1.6f);
    // The punch of 0.3 is an upper bound on the swing: 1.5 + 0.3 = 1.8.
    EXPECT_LE(largestScale, 1.8f + 1e-4f);
    EXPECT_GT(highestY, 0.5f);
    EXPECT_GE(lowestY, 0.0f) << "no elasticity: never past the start";
}

TEST_F(TransformTweensTest, ShakeIsBoundedReturnsToStartAndRepeatsWithTheSeed) {
    // Each call builds its own system and world, so the seed is the one thing that differs between
    // two paths.
    auto shakePath = [](uint64_t seed) {
        TweenSystem system;
        World shaken(seed);
        shaken.AddSystem(system);
        Transform& transform = shaken.CreateScene("Shake").CreateEntity("Shaken").GetTransform();
        transform.SetLocalPosition({5, 5, 5});
        // The strength is given per axis. The zero on z must leave that coordinate at exactly 5.
        Tweens::DoShakePosition(transform, 0.5f, glm::vec3(0.2f, 0.4f, 0.0f), 20);
        std::vector<glm::vec3> path;
        for (int frame = 0; frame < 40; ++frame) {
            shaken.Tick(1.0f / 60);
            path.push_back(transform.LocalPosition());
        }
        return path;
    };
    const std::vector<glm::vec3> first = shakePath(42);
    EXPECT_EQ(first, shakePath(42));
    EXPECT_NE(first, shakePath(43));
    EXPECT_EQ(first.back(), glm::vec3(5, 5, 5));
    float moved = 0.0f;
    for (const glm::vec3& p : first) {
        EXPECT_LE(std::abs(p.x - 5.0f), 0.2f + 1e-4f);
        EXPECT_LE(std::abs(p.y - 5.0f), 0.4f + 1e-4f);
        EXPECT_EQ(p.z, 5.0f);
        moved = std::max(moved, Distance(p, {5, 5, 5}));
    }
    // A shake that did not move at all would meet the bounds above, so some real motion is asked
    // for too.
    EXPECT_GT(moved, 0.05f);
}

TEST_F(TransformTweensTest, JumpArcsAndLandsExactlyOnTheEnd) {
    Transform& one = MakeTransform({0, 1, 0});
    Transform& two = MakeTransform({0, 1, 0});
    // With linear ease, half the time is half the way: x reaches 2 and the height is the start 1
    // plus the jump power 2, so 3.
    Tweens::DoJump(one, {4, 1, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::DoJump(two, {4, 1, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    world.Advance(0.5);
    EXPECT_NEAR(one.Position().y, 3.0f, 0.01f) << "one jump peaks halfway";
    EXPECT_NEAR(one.Position().x, 2.0f, 0.05f);
    EXPECT_NEAR(two.Position().y, 1.0f, 0.02f) << "two jumps touch down halfway";
    world.Advance(0.75);
    EXPECT_EQ(one.Position(), glm::vec3(4, 1, 0));
    EXPECT_EQ(two.Position(), glm::vec3(4, 1, 0));
}

TEST_F(TransformTweensTest, TweensDieWithTheirEntityAndKillAllFindsThem) {
    Transform& doomed = MakeTransform();
    Transform& kept = MakeTransform();
    Tween move = Tweens::DoMove(doomed, {5, 0, 0}, 1.0f);
    Tweens::DoPunchScale(doomed, glm::vec3(1.0f), 1.0f);
    Tweens::DoScale(kept, 3.0f, 1.0f);
    Tweens::DoMove(kept, {1, 1, 1}, 1.0f);
    world.Advance(0.2);
    doomed.GetEntity().Destroy();
    // The tweens of the destroyed entity are expected to be gone after this further step. Four
    // were started and two belonged to it, which leaves two.
    world.Advance(0.2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 2u);

    // Passing true completes the tweens before removing them, so both values stand at their ends
    // at once. The result is the number of tweens killed.
    EXPECT_EQ(Tweens::KillAll(kept.GetEntity(), true), 2);
    EXPECT_EQ(kept.LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(kept.Position(), glm::vec3(1, 1, 1));
    EXPECT_FALSE(tweens.IsTweening(kept.GetEntity().Id()));
}

}  // namespace
}  // namespace engine
