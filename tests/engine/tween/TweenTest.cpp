/*
 * Covers the life of a single tween: easing, delay, loops, pause, completion, killing and lookup
 * by target. A tween is owned and stepped by the TweenSystem, while a Tween is a handle that turns
 * inert when its tween or its system is gone. Most tests put a tween on the fixture's float,
 * advance the world and compare the result with one worked out by hand. The later ones cover
 * destroyed targets, callbacks that change the running tweens, and handles that outlive their
 * system.
 */
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { world.AddSystem(tweens); }

    // A float tween on `value` with the given ease.
    Tween ToValue(float end, float seconds, Ease ease = Ease::Linear) {
        // SetEase returns the handle, so tests can chain further settings. Ends are absolute
        // unless SetRelative is called.
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds).SetEase(ease);
    }

    TweenSystem tweens;
    World world;
    float value = 0.0f;
};

struct HalfTimeCase {
    Ease ease;
    float expected;
};

TEST_F(TweenTest, ValueAtHalfTimeFollowsTheEase) {
    // The tween goes from 0 to 10, so each number is ten times the ease at 0.5. InQuad gives 0.5
    // squared, 0.25, and so 2.5; OutQuad mirrors it to 7.5; InCubic gives 0.125 and so 1.25.
    const std::vector<HalfTimeCase> cases = {
        {Ease::Linear, 5.0f}, {Ease::InQuad, 2.5f}, {Ease::OutQuad, 7.5f},
        {Ease::InOutQuad, 5.0f}, {Ease::InCubic, 1.25f}, {Ease::OutCubic, 8.75f},
    };
    for (const HalfTimeCase& c : cases) {
        value = 0.0f;
        Tween tween = ToValue(10.0f, 1.0f, c.ease);
        world.Advance(0.5);
        EXPECT_NEAR(value, c.expected, 0.05f) << "ease " << static_cast<int>(c.ease);
        // The unfinished tween would otherwise go on writing the same value during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Counts through the enum by number, which relies on its values running without gaps from 0 to
    // OutElastic. An ease added after OutElastic would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
        const auto ease = static_cast<Ease>(e);
        // Both ends have to be exact, since completion relies on landing on the end value without
        // any rounding error.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        float previous = 0.0f;
        float largestJump = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            const float v = EvaluateEase(ease, i / 100.0f);
            largestJump = std::max(largestJump, std::abs(v - previous));
            previous = v;
        }
        // Neighbouring samples are 0.01 apart. The limit leaves room for steep elastic curves, yet
        // catches a break between two pieces of a curve.
        EXPECT_LT(largestJump, 0.2f) << "ease " << e << " is continuous";
    }
    // Between the ends these eases are meant to leave the range 0 to 1, so the value must not be
    // clamped.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.15f), 1.0f);
}

TEST_F(TweenTest, CompletionLandsOnTheEndFiresOnceAndLeavesTheHandleInert) {
    int completions = 0;
    int updates = 0;
    Tween tween = ToValue(3.0f, 0.5f, Ease::OutBack).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    EXPECT_TRUE(tween.IsActive());
    world.Advance(2.0);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(completions, 1);
    // Half a second at 60 frames a second gives about 30 updates. The loose bound does not depend
    // on the exact frame count.
    EXPECT_GT(updates, 20);
    EXPECT_FALSE(tween.IsActive());

    // The handle now refers to nothing, so killing, changing or restarting it must neither fire
    // the completion again nor bring the tween back.
    tween.Kill(true);
    tween.SetDelay(5.0f).SetLoops(3).Play();
    world.Advance(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
    int completions = 0;
    Tween plain = ToValue(10.0f, 1.0f).OnComplete([&] { ++completions; });
    world.Advance(0.5);
    plain.Kill();
    const float left = value;
    world.Advance(1.0);
    // Without completion the value stays where it was, at half of 10, and OnComplete is not
    // called.
    EXPECT_NEAR(left, 5.0f, 0.05f);
    EXPECT_EQ(value, left);
    EXPECT_EQ(completions, 0);

    Tween completed = ToValue(20.0f, 1.0f).OnComplete([&] { ++completions; });
    world.Advance(0.25);
    completed.Kill(true);
    EXPECT_EQ(value, 20.0f);
    EXPECT_EQ(completions, 1);
    // A second completing kill on the same handle has nothing left to finish.
    completed.Kill(true);
    world.Advance(1.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheTweenStartedStillEndsAtTheEnd) {
    int completions = 0;
    Tween tween = ToValue(4.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { ++completions; });
    // No frame has run, so the tween is still in its delay and has not begun. Completing it must
    // still write the end value and call the callback.
    tween.Kill(true);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    Tween yoyo = ToValue(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    world.Advance(0.5);
    EXPECT_NEAR(value, 5.0f, 0.05f);
    // At 1.25 s the tween is a quarter into the second loop, on its way back from 10: 7.5.
    world.Advance(0.75);
    EXPECT_NEAR(value, 7.5f, 0.05f) << "on the way back";
    world.Advance(1.0);
    EXPECT_EQ(value, 0.0f) << "an even number of yoyo loops ends where it began";
    EXPECT_FALSE(yoyo.IsActive());

    value = 0.0f;
    // The handle is dropped at once. The system owns the tween, so it plays on regardless.
    ToValue(10.0f, 1.0f).SetLoops(2, LoopType::Restart);
    world.Advance(1.25);
    EXPECT_NEAR(value, 2.5f, 0.05f);
    world.Advance(1.0);
    EXPECT_EQ(value, 10.0f);

    value = 0.0f;
    Tween forever = ToValue(10.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 10.25 s hold 20.5 loops of 0.5 s. After 20 full loops the next one runs forwards again, and
    // its middle is 5.
    world.Advance(10.25);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(value, 5.0f, 0.1f);
    forever.Kill(true);
    EXPECT_EQ(value, 10.0f) << "completing a forever loop ends its current loop";
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheTweenStarts) {
    Tween tween = ToValue(10.0f, 1.0f).SetDelay(0.5f);
    world.Advance(0.25);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // someone else moves the value during the delay
    world.Advance(0.75);
    // 1 s has passed, of which 0.5 s was delay, so the tween is halfway from 4 to 10. A start read
    // at creation would have given 5.
    EXPECT_NEAR(value, 7.0f, 0.05f);
    world.Advance(1.0);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, UnscaledTweensPlayWhileTheGameIsPaused) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweens.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    world.GetTime().SetTimeScale(0.0f);
    world.Advance(0.5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 0.01f);

    world.GetTime().SetTimeScale(0.5f);
    world.Advance(0.5);
    // At half speed 0.5 s counts as 0.25 s for the scaled tween, which gained nothing while
    // paused. The unscaled one has had its full second.
    EXPECT_NEAR(scaled, 0.25f, 0.01f);
    EXPECT_NEAR(unscaled, 1.0f, 0.01f);
}

TEST_F(TweenTest, KillAllFindsTweensByTarget) {
    // Just the addresses of these two ints serve as keys; their values play no part.
    int keyA = 0;
    int keyB = 0;
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetTarget(&keyA).OnComplete([&] {
        ++completions;
    });
    tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 2.0f).SetTarget(&keyA);
    Tween other = tweens.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetTarget(&keyB);
    world.Advance(0.1);
    EXPECT_TRUE(tweens.IsTweening(&keyA));
    // Both tweens under the key are completed and counted, although just one of them has a
    // completion callback. The tween under the other key plays on.
    EXPECT_EQ(tweens.KillAll(&keyA, true), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsTweening(&keyA));
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(Tweens::KillAll(&keyB), 1);
    EXPECT_FALSE(other.IsActive());
}

// Holds the tweened value inside a component, so that a write after the entity's destruction would
// hit freed memory.
class Holder : public Component {
public:
    float value = 0.0f;
};

TEST_F(TweenTest, TweenOnADestroyedObjectStopsWithoutTouchingIt) {
    Scene& scene = world.CreateScene("Test");
    Entity& entity = scene.CreateEntity("Holder");
    Holder* holder = &entity.AddComponent<Holder>();
    int completions = 0;
    Tween tween =
        tweens.To<float>([holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1.0f)
            .SetTarget(*holder)
            .OnComplete([&] { ++completions; });
    Tween completing =
        tweens.To<float>([holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1.0f)
            .SetTarget(entity);
    world.Advance(0.25);
    entity.Destroy();
    world.Advance(0.1);
    // The holder is freed now: any further read or write would be a use after free.
    completing.Kill(true);
    world.Advance(2.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    float other = 0.0f;
    Tween started;
    // The callback adds a tween while the system is in the middle of its update, so the system
    // must cope with its set of tweens growing there.
    ToValue(1.0f, 0.5f).OnComplete([&] {
        started =
            tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    });
    Tween self;
    int updates = 0;
    float watched = 0.0f;
    // The callback captures self by reference and first runs in a later frame, when the assignment
    // has been made and self holds the real handle.
    self = tweens.To<float>([&] { return watched; }, [&](float v) { watched = v; }, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) self.Kill(true);
    });
    world.Advance(0.5);
    // The third update asks for completion from inside its own callback. Writing the end value
    // triggers one further update, which makes four, and the remaining frames add none.
    EXPECT_EQ(updates, 4) << "the update that completes it is the last";
    EXPECT_EQ(watched, 1.0f);
    EXPECT_TRUE(started.IsActive());
    world.Advance(0.25);
    // The new tween has played 0.25 s of its 0.5 s.
    EXPECT_NEAR(other, 0.5f, 0.05f);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    Tween tween = ToValue(10.0f, 1.0f);
    world.Advance(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    world.Advance(1.0);
    // The second spent paused does not count. After Play the next 0.25 s carry on from 2.5 to 5,
    // where unpaused play would have reached the end.
    EXPECT_NEAR(value, 2.5f, 0.05f);
    tween.Play();
    world.Advance(0.25);
    EXPECT_NEAR(value, 5.0f, 0.05f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0f;
    ToValue(2.0f, 1.0f).SetRelative();
    world.Advance(1.5);
    // The end is the start plus the given amount: 3 + 2 = 5.
    EXPECT_EQ(value, 5.0f);
}

TEST(TweenHandle, OutlivingItsSystemIsHarmless) {
    float value = 0.0f;
    Tween tween;
    {
        auto system = std::make_unique<TweenSystem>();
        tween = system->To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    tween.SetEase(Ease::InQuad).OnComplete([] {}).Kill(true);
    // Even a completing kill must not reach the setter once the system is gone.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(TweenSystem::Current(), nullptr);
    // With no system alive, the static call has nowhere to put a tween and returns an inert
    // handle.
    EXPECT_FALSE(Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).IsActive());
}

}  // namespace
}  // namespace engine
