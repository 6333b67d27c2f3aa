/*
 * Loads small JSON levels and scenes through the loader and checks when an operation finishes,
 * what it then holds and how it reports failure. The fixture writes one good and one truncated
 * level to a temporary folder, mounts it under the key prefix "Levels" and attaches the loader to
 * a world. An asynchronous load moves forward as the test ticks that world, while LoadNow, Exists
 * and KeysUnder answer without a tick. The last test leaves the loader out and makes entities from
 * templates directly.
 */
#include "engine/content/AssetLoader.h"
#include "engine/content/Templates.h"
#include "engine/core/World.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AssetLoaderTest : public ::testing::Test {
protected:
    // A key is the mount name plus the file's path without its extension: levels/Level_01.json is
    // loaded as "Levels/Level_01".
    AssetLoaderTest() {
        folder.Write("levels/Level_01.json", R"({"type": "Default"})");
        folder.Write("levels/Broken.json", R"({"type": )");
        loader.Mount("Levels", folder.Path() / "levels");
        loader.Attach(world);
    }

    // Frames until the operation is done; -1 after a second.
    int FramesUntilDone(const AsyncOperation& operation) {
        // The tick comes before the check, so the smallest answer is 1, even for an operation that
        // was already done on entry.
        for (int frame = 1; frame <= 60; ++frame) {
            world.Tick(kFrame);
            if (operation.IsDone()) return frame;
        }
        return -1;
    }

    // Members are destroyed in reverse order: the loader goes first, then the world it is attached
    // to, and the folder's files are removed last.
    testing_support::TempContentFolder folder;
    World world;
    AssetLoader loader;
};

TEST_F(AssetLoaderTest, LoadFinishesOnALaterFrameAfterTheLatency) {
    loader.SetSimulatedLatency(0.25);
    AsyncOperation operation = loader.LoadAsync("Levels/Level_01");
    EXPECT_FALSE(operation.IsDone());
    float lastProgress = -1.0f;
    int frames = 0;
    // The bound of 60 frames ends the loop if the load does not finish, so the test fails on the
    // frame count instead of hanging.
    while (!operation.IsDone() && frames < 60) {
        world.Tick(kFrame);
        ++frames;
        EXPECT_GE(operation.PercentComplete(), lastProgress);
        if (!operation.IsDone()) {
            EXPECT_LT(operation.PercentComplete(), 1.0f);
        }
        lastProgress = operation.PercentComplete();
    }
    EXPECT_EQ(frames, 15);  // 0.25 s of 1/60 s frames
    ASSERT_TRUE(operation.Succeeded()) << operation.Error();
    EXPECT_FLOAT_EQ(operation.PercentComplete(), 1.0f);
    ASSERT_TRUE(operation.Asset());
    EXPECT_EQ(operation.Asset()->Name, "Level_01");
    EXPECT_EQ(operation.Asset()->Root().String("type"), "Default");
}

TEST_F(AssetLoaderTest, WithoutLatencyTheLoadStillWaitsForTheNextFrame) {
    AsyncOperation operation = loader.LoadAsync("Levels/Level_01");
    world.Tick(0.0f);
    EXPECT_EQ(FramesUntilDone(operation), 1);
    EXPECT_TRUE(operation.Succeeded());
}

TEST_F(AssetLoaderTest, FailuresEndTheOperationWithAnErrorNamingTheFile) {
    struct Case {
        const char* key;
        const char* errorPart;
    };
    // Three ways to fail: no such file, a file that does not parse, and a prefix that was not
    // mounted, where the error names the key instead of a file.
    for (const Case& c : {Case{"Levels/Missing", "Missing.json: cannot open file"},
                          Case{"Levels/Broken", "Broken.json: "}, Case{"Scenery/Hill", "Scenery/Hill: no content folder"}}) {
        AsyncOperation operation = loader.LoadAsync(c.key);
        ASSERT_EQ(FramesUntilDone(operation), 1) << c.key;
        EXPECT_EQ(operation.Status(), AsyncStatus::Failed) << c.key;
        EXPECT_NE(operation.Error().find(c.errorPart), std::string::npos) << operation.Error();
        EXPECT_FALSE(operation.Asset());
    }
}

TEST_F(AssetLoaderTest, CompletionCallbacksRunOnceAndAtOnceWhenAlreadyDone) {
    AsyncOperation operation = loader.LoadAsync("Levels/Level_01");
    int calls = 0;
    operation.OnCompleted([&](const AsyncOperation& done) {
        EXPECT_TRUE(done.Succeeded());
        ++calls;
    });
    world.Advance(0.1);
    EXPECT_EQ(calls, 1);
    // The operation is done by now, so this callback runs inside OnCompleted, with no further
    // tick. The count goes from 1 to 2; it would be 3 if the first callback ran again.
    operation.OnCompleted([&](const AsyncOperation&) { ++calls; });
    EXPECT_EQ(calls, 2);
}

// Adds nothing to Component; the test needs an instance to call StartSequence on.
class Waiter : public Component {};

// The operation is taken by value, so the coroutine keeps its own copy while suspended. The frame
// number and the time are references and must outlive the sequence.
Sequence WaitForLoad(AsyncOperation operation, uint64_t& resumedFrame, const Time& time) {
    co_await operation.Completion();
    resumedFrame = time.FrameCount();
}

TEST_F(AssetLoaderTest, ASequenceAwaitingTheLoadResumesInTheFrameItFinishes) {
    loader.SetSimulatedLatency(0.1);
    Waiter& waiter = world.CreateScene("S").CreateEntity("W").AddComponent<Waiter>();
    AsyncOperation operation = loader.LoadAsync("Levels/Level_01");
    uint64_t resumedFrame = 0;
    uint64_t doneFrame = 0;
    operation.OnCompleted([&](const AsyncOperation&) { doneFrame = world.GetTime().FrameCount(); });
    waiter.StartSequence(WaitForLoad(operation, resumedFrame, world.GetTime()));
    world.Advance(0.5);
    // Both numbers start at 0, so without this check the comparison below would also pass if
    // neither the callback nor the sequence had run.
    EXPECT_GT(doneFrame, 0u);
    EXPECT_EQ(resumedFrame, doneFrame);
}

// Records whether the scene's container could already resolve an int when OnCreated ran, which
// shows that the load hook came before the component's creation hook.
class Marker : public Component {
public:
    bool boundWhenCreated = false;
    void OnCreated() override { boundWhenCreated = GetScene().GetContainer().TryResolve<int>() != nullptr; }
};

TEST_F(AssetLoaderTest, SceneLoadInSingleModeReplacesTheScenesAndRunsTheHookInsideTheBatch) {
    Templates templates;
    templates.RegisterScene("Scenes/Game", [](Scene& scene) { scene.CreateEntity("Marker").AddComponent<Marker>(); });
    world.CreateScene("Scenes/Start").CreateEntity("Old");
    // Static, so the lambda below can name it without a capture and it outlives the fixture's
    // world, whose scene container is given it.
    static int bound = 7;
    AsyncOperation operation = loader.LoadSceneAsync(templates, "Scenes/Game", SceneLoadMode::Single,
                                                     [](Scene& scene) { scene.GetContainer().Bind<int>(bound); });
    EXPECT_EQ(FramesUntilDone(operation), 1);
    ASSERT_TRUE(operation.Succeeded()) << operation.Error();
    ASSERT_NE(operation.LoadedScene(), nullptr);
    std::vector<std::string> names;
    for (Scene* scene : world.Scenes()) names.push_back(scene->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Scenes/Game", "Persistent"}));
    Marker* marker = operation.LoadedScene()->FindFirstOfType<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->boundWhenCreated);

    AsyncOperation unknown = loader.LoadSceneAsync(templates, "Scenes/Nowhere", SceneLoadMode::Additive);
    EXPECT_EQ(FramesUntilDone(unknown), 1);
    EXPECT_EQ(unknown.Status(), AsyncStatus::Failed);
    EXPECT_NE(unknown.Error().find("Scenes/Nowhere"), std::string::npos);
}

TEST_F(AssetLoaderTest, KeysUnderListsTheMountedFilesAndLoadNowThrowsNamingTheFile) {
    // Broken is listed too: a file need not parse to have a key.
    EXPECT_EQ(loader.KeysUnder("Levels"), (std::vector<std::string>{"Levels/Broken", "Levels/Level_01"}));
    EXPECT_TRUE(loader.Exists("Levels/Level_01"));
    EXPECT_FALSE(loader.Exists("Levels/Level_02"));
    try {
        loader.LoadNow("Levels/Broken");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), (folder.Path() / "levels/Broken.json").string());
        EXPECT_TRUE(error.Field().empty());
    }
}

TEST(TemplatesTest, TunedTemplatesReadTheirTuningAndPlainOnesIgnoreIt) {
    World world;
    Scene& scene = world.CreateScene("S");
    Templates templates;
    // The return type is spelled out because a lambda without it would return Entity by value, not
    // a reference to the entity in the scene.
    templates.RegisterTunedTemplate("Enemies/Swordsman", [](Scene& s, Transform* parent, const ContentNode& tuning) -> Entity& {
        return s.CreateEntity("Swordsman " + std::to_string(tuning.Int("health", 100)), parent);
    });
    templates.RegisterTemplate("Props/Box", [](Scene& s, Transform* parent) -> Entity& { return s.CreateEntity("Box", parent); });
    const ContentNode::Json tuning = {{"health", 250}};
    EXPECT_EQ(templates.Instantiate("Enemies/Swordsman", scene, nullptr, ContentNode(tuning, "f")).Name(), "Swordsman 250");
    EXPECT_EQ(templates.Instantiate("Enemies/Swordsman", scene).Name(), "Swordsman 100");
    EXPECT_EQ(templates.Instantiate("Props/Box", scene, nullptr, ContentNode(tuning, "f")).Name(), "Box");
}

}  // namespace
}  // namespace engine
