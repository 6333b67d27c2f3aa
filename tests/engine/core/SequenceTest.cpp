/*
 * Runs coroutine sequences on a component in a small world and checks when they resume and what
 * ends them. StartSequence runs a body up to its first wait right away; after that it moves on
 * only as the world ticks or advances. The coroutines report through references to locals of the
 * test, such as a vector or a counter, so a test reads progress by looking at those locals between
 * steps.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Host : public Component {};

Sequence Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await Wait(1.0);
    out.push_back(2);
    co_await NextFrame();
    out.push_back(3);
}

TEST(SequenceTest, RunsToFirstWaitAtOnceThenResumesOnTime) {
    World world;
    Host& host = world.CreateScene("S").CreateEntity("H").AddComponent<Host>();
    std::vector<int> out;
    host.StartSequence(Steps(out));
    EXPECT_EQ(out, std::vector<int>{1});
    world.Advance(0.9);
    EXPECT_EQ(out.size(), 1u);
    while (out.size() < 2) world.Tick(1.0f / 60);
    // The wait ends on the first frame at or past 1.0 s, so it may be late by up to one frame;
    // 1e-6 covers rounding.
    EXPECT_NEAR(world.GetTime().GameTime(), 1.0, 1.0 / 60 + 1e-6);
    world.Tick(1.0f / 60);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Has no end of its own, so a count that stops growing can only come from outside. The counter is
// held by reference and must outlive the sequence.
Sequence Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}

enum class StopBy { Handle, OwnerStopAll, EntityDeactivated, OwnerDestroyed };

class SequenceStopTest : public ::testing::TestWithParam<StopBy> {};

TEST_P(SequenceStopTest, EveryStopRuleEndsTheSequence) {
    World world;
    Entity& entity = world.CreateScene("S").CreateEntity("H");
    Host& host = entity.AddComponent<Host>();
    int ticks = 0;
    SequenceHandle handle = host.StartSequence(Forever(ticks));
    world.Advance(0.1);
    ASSERT_TRUE(handle.IsRunning());
    switch (GetParam()) {
        case StopBy::Handle: handle.Stop(); break;
        case StopBy::OwnerStopAll: host.StopAllSequences(); break;
        case StopBy::EntityDeactivated: entity.SetActive(false); break;
        case StopBy::OwnerDestroyed: entity.Destroy(); break;
    }
    // One frame passes before the count is taken, so a stop that takes hold only in the next frame
    // is accepted too.
    world.Tick(1.0f / 60);
    const int stoppedAt = ticks;
    world.Advance(0.5);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks, stoppedAt);
}

INSTANTIATE_TEST_SUITE_P(Rules, SequenceStopTest,
                         ::testing::Values(StopBy::Handle, StopBy::OwnerStopAll, StopBy::EntityDeactivated,
                                           StopBy::OwnerDestroyed));

Sequence Stamp(bool realtime, double seconds, double& doneAt, const Time& time) {
    if (realtime) {
        co_await WaitRealtime(seconds);
    } else {
        co_await Wait(seconds);
    }
    // Both kinds of wait are stamped on the real clock, which makes their lengths comparable.
    doneAt = time.RealTime();
}

TEST(SequenceTest, ScaledWaitsStretchWithTheTimeScaleAndRealWaitsDoNot) {
    World world;
    Host& host = world.CreateScene("S").CreateEntity("H").AddComponent<Host>();
    world.GetTime().SetTimeScale(0.3f);
    double scaledDone = -1, realDone = -1;
    host.StartSequence(Stamp(false, 1.0, scaledDone, world.GetTime()));
    host.StartSequence(Stamp(true, 1.0, realDone, world.GetTime()));
    // Has to cover the longer wait: one game second at scale 0.3 lasts 1.0 / 0.3, about 3.33 real
    // seconds. A wait that did not end would leave its -1 behind and fail.
    world.Advance(4.0);
    EXPECT_NEAR(realDone, 1.0, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(scaledDone, 1.0 / 0.3, 1.0 / 60 + 1e-6);
}

Sequence Inner(std::vector<std::string>& out) {
    out.push_back("inner start");
    co_await Wait(0.5);
    out.push_back("inner end");
}

Sequence Outer(std::vector<std::string>& out) {
    out.push_back("outer start");
    co_await Inner(out);
    out.push_back("outer end");
    co_await Inner(out);
}

TEST(SequenceTest, AwaitingAnotherSequenceResumesWhenItEnds) {
    World world;
    Host& host = world.CreateScene("S").CreateEntity("H").AddComponent<Host>();
    std::vector<std::string> out;
    SequenceHandle handle = host.StartSequence(Outer(out));
    EXPECT_EQ(out, (std::vector<std::string>{"outer start", "inner start"}));
    // The first inner wait ends at about 0.5 s, and the outer body carries on into the second
    // Inner, whose wait would end near 1.0 s.
    world.Advance(0.55);
    EXPECT_EQ(out, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end", "inner start"}));
    handle.Stop();
    // Runs well past the end of the second wait, so a surviving inner sequence would add a sixth
    // entry.
    world.Advance(1.0);
    EXPECT_EQ(out.size(), 5u) << "stopping the outer sequence stops the one it waits on";
}

TEST(SequenceTest, WaitUntilChecksOncePerFrame) {
    World world;
    Host& host = world.CreateScene("S").CreateEntity("H").AddComponent<Host>();
    bool open = false;
    bool passed = false;
    // The flags come in as parameters because the coroutine keeps those references in its frame.
    // Captures would live in the lambda object, a temporary that is gone once this statement ends.
    host.StartSequence([](bool& open, bool& passed) -> Sequence {
        co_await WaitUntil([&open] { return open; });
        passed = true;
    }(open, passed));
    world.Advance(0.5);
    EXPECT_FALSE(passed);
    // Setting the flag resumes nothing by itself; the condition is looked at again in the next
    // tick.
    open = true;
    world.Tick(1.0f / 60);
    EXPECT_TRUE(passed);
}

}  // namespace
}  // namespace engine
