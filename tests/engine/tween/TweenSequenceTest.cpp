/*
 * Checks how TweenSequence lays tweens, gaps and callbacks on one timeline and plays them. The
 * fixture advances the world to absolute times, so expected values can be read off the timeline
 * directly. Linear tweens on plain floats make each value the played share of the tween. The later
 * tests cover loops, killing, tweens that cannot be taken into a sequence, and targets that die
 * while a sequence plays.
 */
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { world.AddSystem(tweens); }

    // The tween keeps reading and writing the float through the reference, so the float has to
    // outlive the playing tween. Its start value comes from the getter and is not passed in.
    Tween Linear(float& target, float end, float seconds) {
        return tweens.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    // Advances to an absolute time since the test began (frames of 1/60 s).
    void RunTo(double seconds) {
        // Steps by the part not yet run: RunTo(0.4) followed by RunTo(0.6) advances 0.2 s. Times
        // therefore have to rise within a test.
        world.Advance(seconds - elapsed);
        elapsed = seconds;
    }

    TweenSystem tweens;
    World world;
    double elapsed = 0.0;
};

TEST_F(TweenSequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    TweenSequence sequence = tweens.NewSequence();
    sequence.Append(Linear(a, 1.0f, 1.0f))   // 0 .. 1
        .Join(Linear(b, 1.0f, 0.5f))          // 0 .. 0.5
        .Append(Linear(c, 1.0f, 1.0f))        // 1 .. 2
        .Insert(0.25f, Linear(d, 1.0f, 0.5f));  // 0.25 .. 0.75
    // The length is the latest end, not the sum of the parts: c ends at 2, while b and d lie
    // inside the first second.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    struct Sample {
        double time;
        float a, b, c, d;
    };
    // At 0.5 s, d has played 0.25 of its 0.5 s and stands at 0.5, while c waits until 1 s. The
    // last sample lies past the end, where the values must hold.
    const std::vector<Sample> samples = {
        {0.25, 0.25f, 0.5f, 0.0f, 0.0f},
        {0.5, 0.5f, 1.0f, 0.0f, 0.5f},
        {1.5, 1.0f, 1.0f, 0.5f, 1.0f},
        {2.5, 1.0f, 1.0f, 1.0f, 1.0f},
    };
    for (const Sample& s : samples) {
        RunTo(s.time);
        EXPECT_NEAR(a, s.a, 0.02f) << "a at " << s.time;
        EXPECT_NEAR(b, s.b, 0.02f) << "b at " << s.time;
        EXPECT_NEAR(c, s.c, 0.02f) << "c at " << s.time;
        EXPECT_NEAR(d, s.d, 0.02f) << "d at " << s.time;
    }
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, IntervalsCallbacksAndCompletionComeInTimelineOrder) {
    std::vector<std::string> log;
    float x = 0;
    TweenSequence sequence = tweens.NewSequence();
    sequence.AppendCallback([&] { log.push_back("begin"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Linear(x, 1.0f, 0.5f).OnComplete([&] { log.push_back("tween done"); }))
        .InsertCallback(0.75f, [&] { log.push_back("midway"); });
    // The tween fills 0.5 to 1 s, so the callback inserted at 0.75 comes before its completion
    // although it was added later. The sequence's own completion comes last.
    sequence.OnComplete([&] { log.push_back("sequence done"); });

    RunTo(0.4);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(x, 0.0f) << "the tween waits for its place";
    RunTo(0.6);
    EXPECT_EQ(log.back(), "after interval");
    // 0.1 s into a tween of 0.5 s gives 0.2.
    EXPECT_NEAR(x, 0.2f, 0.02f);
    RunTo(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after interval", "midway", "tween done", "sequence done"}));
}

TEST_F(TweenSequenceTest, EachTweenStartsFromTheValueItFindsWhenReached) {
    float x = 0;
    // The second tween reads its start when the first has finished, so it runs from 10 to 20 and
    // stands at 15 after 1.5 s. Had it read 0 when appended, it would stand at 10.
    tweens.NewSequence().Append(Linear(x, 10.0f, 1.0f)).Append(Linear(x, 20.0f, 1.0f));
    RunTo(1.5);
    EXPECT_NEAR(x, 15.0f, 0.2f);
    RunTo(2.5);
    EXPECT_EQ(x, 20.0f);
}

TEST_F(TweenSequenceTest, LoopsReplayOrReverseTheTimeline) {
    float x = 0;
    int callbacks = 0;
    int completions = 0;
    TweenSequence restart = tweens.NewSequence();
    restart.Append(Linear(x, 10.0f, 1.0f)).AppendCallback([&] { ++callbacks; }).SetLoops(2, LoopType::Restart);
    restart.OnComplete([&] { ++completions; });
    RunTo(1.25);
    // One loop lasts 1 s, so 1.25 s is a quarter into the second loop, at 2.5. A start read again
    // at 10 would leave the value at 10.
    EXPECT_NEAR(x, 2.5f, 0.1f) << "second loop starts from the captured start again";
    EXPECT_EQ(callbacks, 1);
    RunTo(2.5);
    EXPECT_EQ(x, 10.0f);
    // A callback on the timeline fires in each loop, while the sequence's completion waits for the
    // last one.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(completions, 1);

    float y = 0;
    TweenSequence yoyo = tweens.NewSequence();
    yoyo.Append(Linear(y, 10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
    // This sequence starts at 2.5 s, goes up until 3.5 and comes back until 4.5. At 3.75 it is a
    // quarter of the way back: 7.5.
    RunTo(3.75);
    EXPECT_NEAR(y, 7.5f, 0.1f);
    RunTo(5.0);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsTheRestAtOnce) {
    float x = 0, y = 0;
    int callbacks = 0;
    int completions = 0;
    TweenSequence sequence = tweens.NewSequence();
    sequence.Append(Linear(x, 1.0f, 1.0f)).AppendCallback([&] { ++callbacks; }).Append(Linear(y, 2.0f, 1.0f));
    sequence.OnComplete([&] { ++completions; });
    RunTo(0.5);
    // Here x is halfway and y has not started. Completing must finish x, run the callback between
    // them and take y to its end as well.
    sequence.Kill(true);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(completions, 1);

    float z = 0;
    TweenSequence killed = tweens.NewSequence();
    killed.Append(Linear(z, 1.0f, 1.0f));
    RunTo(1.0);
    killed.Kill();
    RunTo(2.0);
    // This tween began at 0.5 s and was killed at 1.0 s, so it stays half done although the clock
    // goes on.
    EXPECT_NEAR(z, 0.5f, 0.05f);
}

TEST_F(TweenSequenceTest, TweensAlreadyPlayingOrNestedStayWhereTheyAre) {
    float x = 0, y = 0;
    Tween playing = Linear(x, 1.0f, 1.0f);
    RunTo(0.1);
    TweenSequence late = tweens.NewSequence();
    late.Append(playing);
    // A tween that has already begun to play by itself is refused, so it adds no length to the
    // sequence.
    EXPECT_FLOAT_EQ(late.Duration(), 0.0f);

    Tween nested = Linear(y, 1.0f, 1.0f);
    TweenSequence owner = tweens.NewSequence();
    owner.Append(nested);
    // The tween already belongs to another sequence, so this append is ignored. Appending a
    // sequence to itself is ignored too, and the length stays 1.
    late.Append(nested);
    owner.Append(owner);
    EXPECT_FLOAT_EQ(owner.Duration(), 1.0f);
    nested.Kill();
    EXPECT_TRUE(nested.IsActive()) << "a nested tween is controlled through its sequence";

    // The nested tween runs from 0.1 to 1.1 s. That it reaches its end shows that the Kill above
    // had no effect.
    RunTo(1.2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 1.0f, 0.05f);
    // The empty sequence finished long before this, and adding a tween now must not bring it back
    // to life.
    late.Append(Linear(y, 0.0f, 1.0f));
    EXPECT_FALSE(late.IsActive()) << "an empty sequence completes on its first update";
}

// Keeps the tweened value inside a component, so the value's storage goes away with the entity.
class Holder : public Component {
public:
    float value = 0.0f;
};

TEST_F(TweenSequenceTest, ANestedTweenWhoseTargetDiesIsSkipped) {
    Scene& scene = world.CreateScene("Test");
    Entity& entity = scene.CreateEntity("Holder");
    Holder* holder = &entity.AddComponent<Holder>();
    float after = 0;
    int completions = 0;
    TweenSequence sequence = tweens.NewSequence();
    // The lambdas hold a bare pointer. SetTarget ties the tween to the component, so that the
    // getter and setter are no longer called once it is gone.
    sequence.Append(tweens.To<float>([holder] { return holder->value; }, [holder](float v) { holder->value = v; },
                                     1.0f, 1.0f)
                        .SetTarget(*holder))
        .Append(Linear(after, 1.0f, 0.5f));
    sequence.OnComplete([&] { ++completions; });
    RunTo(0.5);
    entity.Destroy();
    RunTo(2.0);
    // The dead tween must not hold up the timeline: the next one still plays from 1 to 1.5 s and
    // the sequence completes.
    EXPECT_EQ(after, 1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
