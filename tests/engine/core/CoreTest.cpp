/*
 * Drives a World and checks the rules that components, transforms and handles rely on: when
 * lifecycle hooks run, how activity and placement pass from parent to child, how components are
 * found by type, and how many physics steps a stretch of time gives. Creating a component or
 * changing its activity calls the hooks at once, while OnStart, the frame and physics calls and
 * the actual end of a destroyed object wait for Tick or Advance. Recorder writes its lifecycle
 * hooks to a log shared by the tests, which the fixture empties before each one.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> gLog;

// Logs the hooks whose order matters as "name:hook". The frame and physics hooks run over and
// over, so they are counted instead and don't bury the last log entry.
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
    // The whole log is compared, which also proves that OnStart has not run yet; it waits for the
    // first tick.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a:created", "a:enabled"}));
    world.Tick(1.0f / 60);
    EXPECT_EQ(gLog.back(), "a:start");
    EXPECT_EQ(recorder.frames, 1);

    // The handle can still be asked after its target has gone. The plain references to the entity
    // and the recorder dangle once the second tick has run and must not be used after it.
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
    // The child's own active flag is not touched. It goes inactive through its parent, and so
    // comes back by itself when the parent does.
    parent.SetActive(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(gLog.back(), "c:disabled");
    // The search skips inactive entities unless it is passed true.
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
    // The quarter turn about y carries the child's local (0, 0, 1) to (1, 0, 0). Adding the
    // parent's position (1, 0, 0) gives x = 2 and z = 0.
    glm::vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5);
    EXPECT_NEAR(p.z, 0.0f, 1e-5);
    // SetPosition takes a world position, so the child must land on it although its parent is
    // moved and turned.
    child.GetTransform().SetPosition({5, 5, 5});
    EXPECT_NEAR(glm::length(child.GetTransform().Position() - glm::vec3(5, 5, 5)), 0.0f, 1e-5);
    child.GetTransform().LookAt({5, 5, 10});
    // The target lies 5 units along +z from the child, and forward is a world direction, so the
    // parent's turn must not show in it.
    EXPECT_NEAR(glm::length(child.GetTransform().Forward() - glm::vec3(0, 0, 1)), 0.0f, 1e-4);
}

// The world values of the leaf, composed step by step from the local values down the chain.
struct Composed {
    glm::vec3 position{0.0f};
    // The identity rotation; glm's constructor takes w first.
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
};

Composed Compose(const Transform& leaf) {
    std::vector<const Transform*> chain;
    // Walks up from the leaf and inserts at the front, so the chain ends up with the root first.
    for (const Transform* node = &leaf; node; node = node->Parent()) chain.insert(chain.begin(), node);
    Composed world;
    for (const Transform* node : chain) {
        // The position must come first, as it needs the rotation and scale of the nodes above, not
        // this node's own. With an unturned parent at (1, 2, 3) scaled by 2, a local (0, 0, 1)
        // becomes (1, 2, 5).
        world.position += world.rotation * (world.scale * node->LocalPosition());
        world.rotation = world.rotation * node->LocalRotation();
        world.scale *= node->LocalScale();
    }
    return world;
}

TEST_F(CoreTest, WorldValuesFollowEveryChangeAboveThem) {
    Scene& scene = world.CreateScene("Test");
    Transform& root = scene.CreateEntity("Root").GetTransform();
    Transform& middle = scene.CreateEntity("Middle", &root).GetTransform();
    Transform& leaf = scene.CreateEntity("Leaf", &middle).GetTransform();
    Transform& other = scene.CreateEntity("Other").GetTransform();
    other.SetPosition({-3, 1, 2});
    leaf.SetLocalPosition({0, 0, 1});
    // The changes add up: each starts from the state the one before left behind. Order therefore
    // matters, as when the middle node moves under the other root and then back.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moves", [&] { root.SetPosition({1, 2, 3}); }},
        {"root turns", [&] { root.SetRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0))); }},
        {"root grows", [&] { root.SetLocalScale({2, 2, 2}); }},
        {"middle moves locally", [&] { middle.SetLocalPosition({0, 1, 0}); }},
        {"middle turns locally", [&] { middle.SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(1, 0, 0))); }},
        {"middle looks elsewhere", [&] { middle.LookAt({4, 0, 4}); }},
        {"middle changes parent", [&] { middle.SetParent(&other, false); }},
        {"middle changes parent keeping its place", [&] { middle.SetParent(&root); }},
        {"leaf moves in the world", [&] { leaf.SetPosition({7, 0, 0}); }},
    };
    for (const auto& [what, change] : changes) {
        // Read everything first, so each read after the change would show a stale value.
        [[maybe_unused]] const glm::vec3 position = leaf.Position();
        [[maybe_unused]] const glm::quat rotation = leaf.Rotation();
        [[maybe_unused]] const glm::vec3 scale = leaf.LossyScale();
        [[maybe_unused]] const glm::mat4 matrix = leaf.LocalToWorld();
        change();
        // Built from local values and parent links alone, so a stale world value inside the
        // transforms can't slip into the expected result.
        const Composed expected = Compose(leaf);
        EXPECT_NEAR(glm::length(leaf.Position() - expected.position), 0.0f, 1e-4f) << what;
        // A quaternion and its negative describe the same rotation, so the dot product may be 1 or
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(leaf.Rotation(), expected.rotation)), 1.0f, 1e-5f) << what;
        EXPECT_NEAR(glm::length(leaf.LossyScale() - expected.scale), 0.0f, 1e-5f) << what;
        // Column 3 of a glm matrix holds the translation.
        EXPECT_NEAR(glm::length(glm::vec3(leaf.LocalToWorld()[3]) - expected.position), 0.0f, 1e-4f) << what;
    }
}

// Find-by-type through bases, other bases (at an offset inside the object) and across classes.
class Describes {
public:
    virtual ~Describes() = default;
    virtual std::string Describe() const = 0;
};

class Weighted {
public:
    virtual ~Weighted() = default;
    double weight = 2.5;
};

class Sword : public Recorder {
public:
    Sword() : Recorder("sword") {}
};

// Weighted is listed first, so the Component part does not start where the object does. A cast
// that reused the address unchanged would return a wrong pointer for the other bases.
class Shield : public Weighted, public Component, public Describes {
public:
    std::string Describe() const override { return "shield"; }
};

class Banner : public Component, public Describes {
public:
    std::string Describe() const override { return "banner"; }
};

TEST_F(CoreTest, FindingByTypeSeesEveryBaseAndSkipsWhatIsBeingDestroyed) {
    Scene& scene = world.CreateScene("Test");
    Entity& entity = scene.CreateEntity("Knight");
    Shield& shield = entity.AddComponent<Shield>();
    Sword& sword = entity.AddComponent<Sword>();
    Banner& banner = entity.AddComponent<Banner>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from what the first learnt
        EXPECT_EQ(entity.GetComponent<Shield>(), &shield);
        // Asking for a base finds the derived component: Sword is the one component here that is a
        // Recorder.
        EXPECT_EQ(entity.GetComponent<Recorder>(), &sword);
        EXPECT_EQ(entity.GetComponent<Sword>(), &sword);
        EXPECT_EQ(entity.GetComponent<Banner>(), &banner);
        EXPECT_EQ(entity.GetComponents<Component>().size(), 3u);
        // Other bases: the shield's Weighted part sits before its Component part.
        Component* asComponent = &shield;
        EXPECT_EQ(ComponentCast<Weighted>(asComponent), static_cast<Weighted*>(&shield));
        EXPECT_DOUBLE_EQ(ComponentCast<Weighted>(asComponent)->weight, 2.5);
        EXPECT_EQ(ComponentCast<Describes>(asComponent)->Describe(), "shield");
        EXPECT_EQ(ComponentCast<const Describes>(static_cast<const Component*>(&banner))->Describe(), "banner");
        // Banner has no Weighted part, so the cast gives null rather than a wrong pointer. A null
        // input gives null as well.
        EXPECT_EQ(ComponentCast<Weighted>(static_cast<Component*>(&banner)), nullptr);
        EXPECT_EQ(ComponentCast<Shield>(static_cast<Component*>(nullptr)), nullptr);
    }
    Entity& other = scene.CreateEntity("Squire");
    other.AddComponent<Recorder>("squire");
    EXPECT_EQ(other.GetComponent<Sword>(), nullptr) << "a base is not its derived class";
    EXPECT_EQ(other.GetComponent<Banner>(), nullptr);
    entity.DestroyComponent(shield);
    // No tick has run since DestroyComponent, yet the shield is already left out of every search
    // below.
    EXPECT_EQ(entity.GetComponent<Shield>(), nullptr);
    EXPECT_EQ(entity.GetComponents<Component>().size(), 2u);
    // The sword and the squire's own recorder.
    EXPECT_EQ(scene.FindAllOfType<Recorder>().size(), 2u);
}

class QuietSteps : public Component {
private:
    void OnPhysicsStep() override { ++steps; }

public:
    int steps = 0;
};

// Declares no hooks itself; its OnFrame and OnPhysicsStep come from Recorder, two levels up.
class LoudSword : public Sword {};

TEST_F(CoreTest, TheFrameLoopCallsTheHooksAClassOverridesAndOnlyThose) {
    Scene& scene = world.CreateScene("Test");
    Entity& entity = scene.CreateEntity("A");
    const Component& plain = entity.AddComponent<Banner>();
    QuietSteps& quiet = entity.AddComponent<QuietSteps>();
    LoudSword& inherited = entity.AddComponent<LoudSword>();
    EXPECT_FALSE(plain.HasHook(Component::kFrameHook));
    EXPECT_FALSE(plain.HasHook(Component::kPhysicsStepHook));
    EXPECT_FALSE(quiet.HasHook(Component::kFrameHook));
    EXPECT_TRUE(quiet.HasHook(Component::kPhysicsStepHook)) << "a private override counts";
    EXPECT_TRUE(inherited.HasHook(Component::kFrameHook)) << "an override in a base class counts";
    world.Advance(0.5);
    EXPECT_GT(quiet.steps, 0);
    EXPECT_GT(inherited.frames, 0);
}

TEST_F(CoreTest, PhysicsStepsFollowScaledTimeAndStepLength) {
    Scene& scene = world.CreateScene("Test");
    Recorder& recorder = scene.CreateEntity("A").AddComponent<Recorder>("a");
    // Gets the first frame over with, so the counts below start on a recorder that is already
    // running.
    world.Tick(1.0f / 60);
    recorder.steps = 0;
    world.Advance(1.0);
    // The default step is 0.02 s, so one second gives 50. The margin of 1 allows for time left
    // over between steps.
    EXPECT_NEAR(recorder.steps, 50, 1);
    world.GetTime().SetTimeScale(0.5f);
    recorder.steps = 0;
    world.Advance(1.0);
    // At half speed one second holds 0.5 game seconds, which is 25 steps of 0.02 s.
    EXPECT_NEAR(recorder.steps, 25, 1);
    world.GetTime().SetFixedDeltaTime(0.01f);
    recorder.steps = 0;
    world.Advance(1.0);
    // The time scale is still 0.5, so steps of 0.01 s bring the count back to 50.
    EXPECT_NEAR(recorder.steps, 50, 1);
}

TEST(RefTest, AReusedSlotDoesNotReviveAnOldHandle) {
    World world;
    Scene& scene = world.CreateScene("Test");
    Entity& first = scene.CreateEntity("First");
    Ref<Entity> old(first);
    first.Destroy();
    // Carries out the destruction, so the second entity is created after the first has gone and
    // may take its slot.
    world.Tick(0.016f);
    Entity& second = scene.CreateEntity("Second");
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(Ref<Entity>(second).IsAlive());
}

}  // namespace
}  // namespace engine
