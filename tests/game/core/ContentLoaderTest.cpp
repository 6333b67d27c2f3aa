/*
 * Drives level loading in a LevelTestWorld on content written by the fixture, and checks what
 * stands afterwards and which events were raised in which order. SetUp writes the files and boots,
 * StartWith hands over a sequence and waits for the first load, and LoadNext moves the level
 * counter, asks for a load and waits for its end. The recorder keeps events across loads, so tests
 * index into one growing list: the first load adds two entries and a later one three, with Reset
 * in the middle. Failed loads must end with the same events as good ones.
 */
#include "game/core/level/EnviromentFacade.h"
#include "game/core/level/LevelFacade.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "tests/game/core/LevelTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game::testing_levels {
namespace {

// One frame at 60 per second, about 16.7 ms. The timing checks allow this much because a change is
// noticed on a frame and not between two.
constexpr double kFrame = 1.0 / 60.0;

class ContentLoaderTest : public ::testing::Test {
protected:
    // A, B and C have the same text, so the tests tell them apart by the entity's name, which
    // matches the last part of the key. Broken has no player position and BadEnv has neither light
    // nor geometry, so both files exist but fail to read. Environments/Gone is used below and
    // never written, which makes it the missing file.
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) game.Content().Write(std::string("levels/") + name + ".json", LevelText());
        game.Content().Write("levels/Custom.json", LevelText("Archer", "Environments/Cave"));
        game.Content().Write("levels/Broken.json", R"({"type": "Default", "player": {"template": "Player/Hero"}, "objects": []})");
        game.Content().Write("environments/Meadow.json", EnvironmentText("[0.3, 0.6, 0.9]"));
        game.Content().Write("environments/Desert.json", EnvironmentText("[0.9, 0.6, 0.3]"));
        game.Content().Write("environments/Cave.json", EnvironmentText("[0.1, 0.1, 0.1]"));
        game.Content().Write("environments/BadEnv.json", R"({"ambient": [0, 0, 0], "geometry": []})");
        game.Boot();
        game.UseTestContent();
    }

    // Plays the given sequence from OverallLevel 0 and waits for the first load to end.
    void StartWith(LevelSequence sequence) {
        // Set before the wait, so that the first load already draws on this sequence.
        game.Levels().SetSequence(std::move(sequence));
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(game.RunUntilLoads(1));
    }
    // The next load, after the level counter moved by `advance`.
    void LoadNext(int advance = 1) {
        // Taken before the request so that the wait aims at this very load: after one completed
        // load it waits for the second.
        const int done = game.recorder->Count(EventName::LevelLoadingCompleted);
        // With advance at 0 the counter stays put, so the same level is asked for again.
        for (int i = 0; i < advance; ++i) game.Save().IncreaseLevel();
        game.Loader().LoadNextLevel();
        ASSERT_TRUE(game.RunUntilLoads(done + 1));
    }
    // Gives an empty name when no level stands, so a comparison fails instead of dereferencing
    // null.
    std::string LevelName() {
        engine::Entity* level = game.Loader().LoadedLevel();
        return level ? level->Name() : "";
    }

    LevelTestWorld game;
};

TEST_F(ContentLoaderTest, FirstLoadRaisesNoResetAndLaterLoadsRaiseResetOnceTheNewLevelStands) {
    // The tutorial list comes first and is played in order, so level 0 is A and the next is B.
    StartWith(Sequence({Entry("Levels/A"), Entry("Levels/B")}, {}, {Entry("Levels/C")}, {"Environments/Meadow"}));
    EXPECT_EQ(game.recorder->NamesFrom(0),
              (std::vector<EventName>{EventName::LevelLoadingStart, EventName::LevelLoadingCompleted}));
    EXPECT_EQ(LevelName(), "A");
    ASSERT_NE(game.StateManager(), nullptr);
    EXPECT_EQ(game.StateManager()->CurrentGameState(), GameState::MainMenu);

    LoadNext();
    // Entries 0 and 1 belong to the first load. The second load therefore starts at entry 2, and
    // its Reset is entry 3.
    EXPECT_EQ(game.recorder->NamesFrom(2), (std::vector<EventName>{EventName::LevelLoadingStart, EventName::Reset,
                                                                   EventName::LevelLoadingCompleted}));
    const LoadingRecorder::Entry& reset = game.recorder->entries[3];
    // At Reset the new level must already stand and the old one must be gone, so that a listener
    // which looks up the level then finds B.
    EXPECT_EQ(reset.level, "B");
    EXPECT_TRUE(reset.oldLevelsGone);
    EXPECT_EQ(game.StateManager()->CurrentGameState(), GameState::MainMenu);
    EXPECT_EQ(LevelFacade::Instance(), game.Loader().LoadedLevelFacade());
}

TEST_F(ContentLoaderTest, RejectingAReviveReloadsTheSameLevelAsANewInstance) {
    StartWith(Sequence({Entry("Levels/A"), Entry("Levels/B")}, {}, {Entry("Levels/C")}, {"Environments/Meadow"}));
    // A Ref can still be asked whether its entity lives after the entity is destroyed, where a raw
    // pointer would dangle.
    engine::Ref<engine::Entity> first = game.Loader().LoadedLevel();
    LoadNext(0);
    EXPECT_EQ(LevelName(), "A");
    // Both instances are called A, so the name cannot tell them apart; the dead reference shows
    // that the level was built anew.
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(game.recorder->Count(EventName::Reset), 1);
}

TEST_F(ContentLoaderTest, LevelsSharingAnEnvironmentRecordKeepItsInstance) {
    // The last argument is the number of levels an environment lasts. With 2, levels 0 and 1 share
    // Meadow and level 2 moves on to Desert.
    StartWith(Sequence({Entry("Levels/A"), Entry("Levels/B"), Entry("Levels/C")}, {}, {Entry("Levels/A")},
                       {"Environments/Meadow", "Environments/Desert"}, 2));
    engine::Ref<engine::Entity> meadow = game.Loader().LoadedEnvironment();
    ASSERT_TRUE(meadow.IsAlive());
    EXPECT_EQ(meadow->Name(), "Meadow");
    LoadNext();
    EXPECT_EQ(LevelName(), "B");
    // Comparing pointers shows that the instance was kept, where an equal name could also come
    // from a rebuilt one.
    EXPECT_EQ(game.Loader().LoadedEnvironment(), meadow.Get());
    LoadNext();
    EXPECT_FALSE(meadow.IsAlive());
    ASSERT_NE(game.Loader().LoadedEnvironment(), nullptr);
    EXPECT_EQ(game.Loader().LoadedEnvironment()->Name(), "Desert");
}

TEST_F(ContentLoaderTest, ALevelsCustomEnvironmentWinsOverTheRotation) {
    // Custom.json names Environments/Cave, which is not in this sequence's list, so Cave can only
    // come from the level itself.
    StartWith(Sequence({Entry("Levels/A"), Entry("Levels/Custom"), Entry("Levels/B")}, {}, {Entry("Levels/A")},
                       {"Environments/Meadow"}));
    LoadNext();
    engine::Entity* environment = game.Loader().LoadedEnvironment();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->Name(), "Cave");
    EXPECT_EQ(game.Levels().GetEnvironmentData()->Name, "Cave");
    auto* facade = environment->GetComponent<EnviromentFacade>();
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(facade->BaseDirectionalLight(), nullptr);
    EXPECT_FLOAT_EQ(facade->BaseDirectionalLight()->Intensity, 1.2f);
    LoadNext();
    // A custom environment lasts for its own level. B names none and goes back to the rotation.
    EXPECT_EQ(game.Loader().LoadedEnvironment()->Name(), "Meadow");
}

// One load that goes wrong and what must outlive it. The first tutorial entry loads well and the
// second is the load under test. Where two environments are given, the rotation moves to the
// second of them on that same load.
struct FailedLoad {
    const char* name;
    std::vector<std::string> tutorial;
    std::vector<std::string> environments;
    const char* missingFile;  // removed after the first load
    const char* errorPart;
    // True when the new level fails, as nothing can then replace the old one. False when just the
    // environment fails, because the new level has taken over. The old environment is kept in all
    // four cases.
    bool levelKept;
    bool environmentKept;
};

class ContentLoaderFailureTest : public ContentLoaderTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(ContentLoaderFailureTest, LogsTheKeyKeepsWhatWasThereAndStillEndsTheLoad) {
    const FailedLoad& c = GetParam();
    std::vector<LevelEntry> tutorial;
    for (const std::string& key : c.tutorial) tutorial.push_back(Entry(key));
    StartWith(Sequence(tutorial, {}, {Entry("Levels/A")}, c.environments));
    engine::Ref<engine::Entity> level = game.Loader().LoadedLevel();
    engine::Ref<engine::Entity> environment = game.Loader().LoadedEnvironment();
    ASSERT_TRUE(level.IsAlive());
    ASSERT_TRUE(environment.IsAlive());
    // B.json is still there while A loads and is gone by the time it is asked for.
    if (*c.missingFile) std::filesystem::remove(game.Content().Path() / c.missingFile);

    // Created after the first load, so that a match comes from the failing load.
    LogRecorder log;
    LoadNext();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.errorPart)) << c.name;
    EXPECT_EQ(level.IsAlive(), c.levelKept);
    EXPECT_EQ(environment.IsAlive(), c.environmentKept);
    // Completion must be raised even on failure, or whatever waits for it, such as the return to
    // the main menu, would hang.
    EXPECT_EQ(game.recorder->NamesFrom(2), (std::vector<EventName>{EventName::LevelLoadingStart, EventName::Reset,
                                                                   EventName::LevelLoadingCompleted}));
    EXPECT_EQ(game.StateManager()->CurrentGameState(), GameState::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentLoaderFailureTest,
    ::testing::Values(
        FailedLoad{"MissingLevelFile", {"Levels/A", "Levels/B"}, {"Environments/Meadow"}, "levels/B.json",
                   "Level [Levels/B] failed to load", true, true},
        FailedLoad{"MalformedLevel", {"Levels/A", "Levels/Broken"}, {"Environments/Meadow"}, "",
                   "Level [Levels/Broken] failed to load", true, true},
        FailedLoad{"MissingEnvironmentFile", {"Levels/A", "Levels/B"}, {"Environments/Meadow", "Environments/Gone"}, "",
                   "Environment [Environments/Gone] failed to load", false, true},
        FailedLoad{"MalformedEnvironment", {"Levels/A", "Levels/B"}, {"Environments/Meadow", "Environments/BadEnv"}, "",
                   "Environment [Environments/BadEnv] failed to load", false, true}),
    [](const ::testing::TestParamInfo<FailedLoad>& info) { return std::string(info.param.name); });

TEST_F(ContentLoaderTest, AFailedFirstLoadStillReachesTheMainMenu) {
    LogRecorder log;
    StartWith(Sequence({Entry("Levels/Broken")}, {}, {Entry("Levels/A")}, {"Environments/Meadow"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "there is no level"));
    // There is no earlier level to keep on a first load, so none stands at all, while the
    // environment is loaded regardless.
    EXPECT_EQ(game.Loader().LoadedLevel(), nullptr);
    ASSERT_NE(game.Loader().LoadedEnvironment(), nullptr);
    EXPECT_EQ(game.recorder->NamesFrom(0),
              (std::vector<EventName>{EventName::LevelLoadingStart, EventName::LevelLoadingCompleted}));
    EXPECT_EQ(game.StateManager()->CurrentGameState(), GameState::MainMenu);
}

TEST_F(ContentLoaderTest, LoadsWaitForTheOverlayToCloseAndRaiseCompletionWhileItOpens) {
    // The delay spreads a load over several frames, so the wait below can catch it while it is
    // still pending.
    game.Loader().Assets().SetSimulatedLatency(0.2);
    StartWith(Sequence({Entry("Levels/A"), Entry("Levels/B")}, {}, {Entry("Levels/A")}, {"Environments/Meadow"}));
    // LoadNext would run to the end of the load, so its steps are repeated here to stop halfway,
    // when the level has just been asked for.
    const int done = game.recorder->Count(EventName::LevelLoadingCompleted);
    game.Save().IncreaseLevel();
    game.Loader().LoadNextLevel();
    // No frame runs between the request and this line, so the last entry's time marks the moment
    // of the request.
    const double start = game.recorder->entries.back().gameTime;
    ASSERT_TRUE(game.RunUntil([&] { return game.Loader().Assets().PendingCount() > 0; }));
    const double loadAsked = game.World().GetTime().GameTime();
    ASSERT_TRUE(game.RunUntilLoads(done + 1));

    const LoadingCanvas& canvas = game.Project<LoadingCanvas>();
    const auto& entries = game.recorder->entries;
    // The load ends with Reset and then LevelLoadingCompleted, so Reset is the last entry but one.
    const double reset = entries[entries.size() - 2].gameTime;
    const double completed = entries.back().gameTime;
    // The level is asked for once the curtains have closed.
    EXPECT_NEAR(loadAsked - start, canvas.ShowDuration(), kFrame + 1e-6);
    EXPECT_NEAR(canvas.ShowDuration(), 0.5, 1e-6);
    // The load itself takes the latency; completion comes the overlay's hide time after Reset.
    EXPECT_GE(reset - loadAsked, 0.2 - 1e-6);
    // A third of a second is 20 frames, give or take one; the extra 1e-6 absorbs rounding in the
    // summed times.
    EXPECT_NEAR(completed - reset, canvas.HideDuration(), kFrame + 1e-6);
    EXPECT_NEAR(canvas.HideDuration(), 1.0 / 3.0, 1e-6);
}

TEST_F(ContentLoaderTest, ResetLevelKeepsTheLevelAndRaisesResetBehindTheOverlay) {
    StartWith(Sequence({Entry("Levels/A")}, {}, {Entry("Levels/A")}, {"Environments/Meadow"}));
    engine::Ref<engine::Entity> level = game.Loader().LoadedLevel();
    game.Loader().ResetLevel();
    // The overlay has to close first, so Reset comes some frames after the call and has to be
    // waited for.
    ASSERT_TRUE(game.RunUntil([&] { return game.recorder->Count(EventName::Reset) == 1; }));
    // One more second outlasts the overlay's opening, which gives an unwanted load time to show
    // itself.
    game.World().Advance(1.0);
    EXPECT_TRUE(level.IsAlive());
    // The one start is from the first load, so ResetLevel has started none of its own.
    EXPECT_EQ(game.recorder->Count(EventName::LevelLoadingStart), 1);
}

}  // namespace
}  // namespace game::testing_levels
