/*
 * Feeds a FramePacer from a clock the tests move by hand and checks how much game time and how
 * many physics steps the world gets. Run moves the clock by one frame and then calls Frame, so the
 * pacer sees exactly that much time pass. The fixture caps a frame at four physics steps, which
 * sets how far a slow or stalled frame can catch up.
 */
#include "engine/core/FramePacer.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A clock that moves only when told, one frame at a time.
class FakeFrameClock : public FrameClock {
public:
    double Now() const override { return now; }
    double now = 0.0;
};

class StepCounter : public Component {
public:
    void OnPhysicsStep() override { ++steps; }
    int steps = 0;
};

struct PaceCase {
    const char* name;
    double framesPerSecond;
    double expectedSpeed;  // game seconds per real second
};

// Also used by plain TEST_F tests, which have no parameter and so must not call GetParam.
class FramePacerTest : public ::testing::TestWithParam<PaceCase> {
protected:
    void SetUp() override {
        world.SetMaxPhysicsStepsPerFrame(4);
        counter = &world.CreateScene("Test").CreateEntity("Counter").AddComponent<StepCounter>();
    }
    // Runs frames of the given length for `seconds` of the fake clock.
    void Run(FramePacer& pacer, double frameSeconds, double seconds) {
        // The small margin absorbs rounding from the repeated additions, which could otherwise let
        // one extra frame run at the end.
        for (double end = clock.now + seconds; clock.now < end - 1e-9;) {
            clock.now += frameSeconds;
            pacer.Frame();
        }
    }

    FakeFrameClock clock;
    World world;
    StepCounter* counter = nullptr;
};

TEST_P(FramePacerTest, GameTimeFollowsTheClockUntilTheCatchUpCap) {
    FramePacer pacer(world, clock);
    Run(pacer, 1.0 / GetParam().framesPerSecond, 60.0);
    const double expected = 60.0 * GetParam().expectedSpeed;
    EXPECT_NEAR(world.GetTime().GameTime(), expected, 0.02 * expected);
    // Real time is held to the same capped value: at 5 fps both read about 24 after 60 seconds of
    // the clock.
    EXPECT_NEAR(world.GetTime().RealTime(), expected, 0.02 * expected);
    // Fixed 0.02 s steps: 50 a game second.
    EXPECT_NEAR(counter->steps, 50.0 * expected, 0.02 * 50.0 * expected);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FramePacerTest,
                         ::testing::Values(PaceCase{"Fps60", 60.0, 1.0}, PaceCase{"Fps30", 30.0, 1.0},
                                           PaceCase{"Fps20", 20.0, 1.0},
                                           // Four steps of 0.02 s a frame at most: 5 fps plays at 0.4x.
                                           PaceCase{"Fps5SlowsDown", 5.0, 0.4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePacerTest, SlowMotionKeepsTheStepsPerRealSecondAndAStallIsCapped) {
    FramePacer pacer(world, clock);
    world.GetTime().SetTimeScale(0.1f);
    world.GetTime().SetFixedDeltaTime(0.002f);
    // Ten seconds at a tenth of the speed are 1 game second, or 500 steps of 0.002 s: still 50 per
    // real second.
    Run(pacer, 1.0 / 30.0, 10.0);
    EXPECT_NEAR(world.GetTime().GameTime(), 1.0, 0.02);
    EXPECT_NEAR(counter->steps, 500, 10);

    world.GetTime().SetTimeScale(1.0f);
    world.GetTime().SetFixedDeltaTime(0.02f);
    counter->steps = 0;
    const double before = world.GetTime().GameTime();
    clock.now += 5.0;  // a five-second stall
    pacer.Frame();
    EXPECT_LE(counter->steps, 4);
    // Four steps of 0.02 s let at most 0.08 of the 5 seconds through.
    EXPECT_LE(world.GetTime().GameTime() - before, 4 * 0.02 + 1e-6);
}

TEST_F(FramePacerTest, AFrozenFrameAdvancesNothingAndForgetsTheTimeItStoodStill) {
    FramePacer pacer(world, clock);
    Run(pacer, 1.0 / 60.0, 1.0);
    const double before = world.GetTime().GameTime();
    clock.now += 3.0;
    pacer.Frame(true);
    EXPECT_DOUBLE_EQ(world.GetTime().GameTime(), before);
    // One normal frame after the freeze must add 1/60 s, not the 3 seconds that passed while
    // frozen.
    clock.now += 1.0 / 60.0;
    pacer.Frame();
    EXPECT_NEAR(world.GetTime().GameTime() - before, 1.0 / 60.0, 1e-6);
}

}  // namespace
}  // namespace engine
