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
    EXPECT_NEAR(world.GetTime().GameTime(), 1.0, 1.0 / 60 + 1e-6);
    world.Tick(1.0f / 60);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine
