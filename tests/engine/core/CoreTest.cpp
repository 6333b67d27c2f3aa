#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> gLog;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    void OnCreated() override { gLog.push_back(_name + ":created"); }
    void OnEnabled() override { gLog.push_back(_name + ":enabled"); }
    void OnStart() override { gLog.push_back(_name + ":start"); }
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++steps; }
    void OnDisabled() override { gLog.push_back(_name + ":disabled"); }
    void OnDestroyed() override { gLog.push_back(_name + ":destroyed"); }
    int frames = 0;
    int steps = 0;

private:
    std::string _name;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    World world;
};

TEST_F(CoreTest, LifecycleHooksRunInOrderAndDestructionIsDeferred) {
    Scene& scene = world.CreateScene("Test");
    Entity& entity = scene.CreateEntity("A");
    Recorder& recorder = entity.AddComponent<Recorder>("a");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:created", "a:enabled"}));
    world.Tick(1.0f / 60);
    EXPECT_EQ(gLog.back(), "a:start");
    EXPECT_EQ(recorder.frames, 1);

    Ref<Recorder> ref(recorder);
    entity.Destroy();
    EXPECT_TRUE(ref.IsAlive()) << "destruction waits for the end of the frame";
    world.Tick(1.0f / 60);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(gLog.back(), "a:destroyed");
}

TEST_F(CoreTest, DeactivatingAParentDisablesChildrenAndFindSkipsThem) {
    Scene& scene = world.CreateScene("Test");
    Entity& parent = scene.CreateEntity("Parent");
    Entity& child = scene.CreateEntity("Child", &parent.GetTransform());
    child.AddComponent<Recorder>("c");
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(gLog.back(), "c:disabled");
    EXPECT_EQ(scene.FindFirstOfType<Recorder>(), nullptr);
    EXPECT_NE(scene.FindFirstOfType<Recorder>(true), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(gLog.back(), "c:enabled");
}

TEST_F(CoreTest, WorldTransformFollowsParent) {
    Scene& scene = world.CreateScene("Test");
    Entity& parent = scene.CreateEntity("Parent");
    Entity& child = scene.CreateEntity("Child", &parent.GetTransform());
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    child.GetTransform().SetLocalPosition({0, 0, 1});
    glm::vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);
    EXPECT_NEAR(p.z, 0.0f, 1e-5);
    child.GetTransform().SetPosition({5, 5, 5});
    EXPECT_NEAR(glm::length(child.GetTransform().Position() - glm::vec3(5, 5, 5)), 0.0f, 1e-5);
    child.GetTransform().LookAt({5, 5, 10});
    EXPECT_NEAR(glm::length(child.GetTransform().Forward() - glm::vec3(0, 0, 1)), 0.0f, 1e-4);
}

TEST_F(CoreTest, PhysicsStepsFollowScaledTimeAndStepLength) {
    Scene& scene = world.CreateScene("Test");
    Recorder& recorder = scene.CreateEntity("A").AddComponent<Recorder>("a");
    world.Tick(1.0f / 60);
    recorder.steps = 0;
    world.Advance(1.0);
    EXPECT_NEAR(recorder.steps, 50, 1);
    world.GetTime().SetTimeScale(0.5f);
    recorder.steps = 0;
    world.Advance(1.0);
    EXPECT_NEAR(recorder.steps, 25, 1);
    world.GetTime().SetFixedDeltaTime(0.01f);
    recorder.steps = 0;
    world.Advance(1.0);
    EXPECT_NEAR(recorder.steps, 50, 1);
}

TEST(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
    World world;
    Scene& scene = world.CreateScene("Test");
    Entity& first = scene.CreateEntity("First");
    Ref<Entity> old(first);
    first.Destroy();
    world.Tick(0.016f);
    Entity& second = scene.CreateEntity("Second");
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(Ref<Entity>(second).IsAlive());
}

}  // namespace
}  // namespace engine
