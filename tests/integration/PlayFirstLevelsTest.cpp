/*
 * Plays a game session one frame at a time, from the first level load through a tap into gameplay
 * and on to the load of the second level. A component in the persistent scene listens to the
 * loading events and stores a snapshot at each one. The test steps until the snapshots show that a
 * load has finished, then reads them back to check order, timing and curtains. The watcher has to
 * exist before the first load completes, because the first wait counts that event.
 */
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/session/GameSession.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

// Notes each loading event with the game time, the loaded level and whether the curtains were up.
class LoadWatch : public engine::Component {
public:
    // Values copied at the moment of the event, since the loaded level and the curtains change
    // afterwards. An empty level means none was loaded.
    struct Entry {
        EventName name;
        double gameTime;
        std::string level;
        bool curtainsShown;
    };
    std::vector<Entry> entries;

    // Both objects are borrowed, and Record uses them unchecked, so they must be set before the
    // first event arrives.
    void Construct(ContentLoader& contentLoader, LoadingCanvas& loadingCanvas) {
        _contentLoader = &contentLoader;
        _loadingCanvas = &loadingCanvas;
    }
    void OnCreated() override {
        EventManager::Subscribe(EventName::LevelLoadingStart, this, &LoadWatch::OnLevelLoadingStart);
        EventManager::Subscribe(EventName::Reset, this, &LoadWatch::OnReset);
        EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &LoadWatch::OnLevelLoadingCompleted);
    }
    bool CurtainsShown() const {
        const LevelTransitionScreen* curtains = _loadingCanvas->GetLevelTransitionScreen();
        return curtains && curtains->GetEntity().ActiveSelf();
    }
    // Searches from the newest entry back; null if the event never came. The pointer goes into the
    // vector, so the next recorded event may invalidate it.
    const Entry* Last(EventName name) const {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->name == name) return &*entry;
        }
        return nullptr;
    }

private:
    void Record(EventName name) {
        engine::Entity* level = _contentLoader->LoadedLevel();
        entries.push_back({name, GetTime().GameTime(), level ? level->Name() : "", CurtainsShown()});
    }
    void OnLevelLoadingStart() { Record(EventName::LevelLoadingStart); }
    void OnReset() { Record(EventName::Reset); }
    void OnLevelLoadingCompleted() { Record(EventName::LevelLoadingCompleted); }

    ContentLoader* _contentLoader = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
};

// Boots the whole game headless, starts the first level from the main menu with a press on the
// play area, then finishes it by hand and watches the second level come in behind the curtains.
TEST(PlayFirstLevelsTest, FromTheFirstTouchToTheSecondLevelBehindTheCurtains) {
    testing_support::TempContentFolder data;
    SessionOptions options;
    options.dataDir = data.Path();
    GameSession session(options);
    session.Boot();
    engine::World& world = session.GetWorld();
    engine::Scene& persistent = world.PersistentScene();
    persistent.BeginBatch();
    LoadWatch& watch = persistent.CreateEntity("LoadWatch").AddComponent<LoadWatch>();
    persistent.EndBatch();

    const auto runUntil = [&](auto done) {
        // The cap turns a load that never ends into a failed assertion instead of a hang. The
        // condition is tested before each step, so one that already holds costs no frame.
        for (int frame = 0; frame < 3600 && !done(); ++frame) session.Step();
        return done();
    };
    const auto state = [&] {
        GameStateManager* manager = world.FindFirstOfType<GameStateManager>(true);
        // With no manager the result is LevelLoading, which fails the comparisons below rather
        // than dereferencing null.
        return manager ? manager->CurrentGameState() : GameState::LevelLoading;
    };
    const auto completedLoads = [&] {
        int count = 0;
        for (const auto& entry : watch.entries) count += entry.name == EventName::LevelLoadingCompleted;
        return count;
    };

    ASSERT_TRUE(runUntil([&] { return completedLoads() == 1; }));
    EXPECT_EQ(state(), GameState::MainMenu);
    EXPECT_EQ(watch.Last(EventName::LevelLoadingCompleted)->level, "Tutorial_01");
    EXPECT_EQ(watch.Last(EventName::Reset), nullptr) << "the first load raises no Reset";
    for (int frame = 0; frame < 60; ++frame) session.Step();
    EXPECT_TRUE(ScreenQuery::IsOpen(world, "MainMenuScreen"));

    engine::UiSystem& ui = GameSystems::Of(world)->Ui();
    ASSERT_TRUE(ScreenQuery::TapPlayArea(ui));
    // No step lies between the tap and this check, so the state has to change within the tap
    // itself.
    EXPECT_EQ(state(), GameState::Gameplay);
    for (int frame = 0; frame < 60; ++frame) session.Step();
    EXPECT_TRUE(ScreenQuery::IsOpen(world, "GameplayScreen"));

    auto& save = world.ProjectContainer().Resolve<GameSaveManager>("test");
    auto& loader = world.ProjectContainer().Resolve<ContentLoader>("test");
    // Stands in for winning the level: the saved progress moves on before the next load is
    // requested.
    save.IncreaseLevel();
    loader.LoadNextLevel();
    // Read without a step in between, so it relies on LoadNextLevel raising the start event before
    // it returns.
    const double started = watch.Last(EventName::LevelLoadingStart)->gameTime;
    double levelSwappedAt = -1.0;
    ASSERT_TRUE(runUntil([&] {
        engine::Entity* level = loader.LoadedLevel();
        // Catches the first frame on which the old level is gone, whether nothing or the new level
        // stands in its place. The negative start value makes this happen once.
        if (levelSwappedAt < 0.0 && (!level || level->Name() != "Tutorial_01")) {
            levelSwappedAt = world.GetTime().GameTime();
            EXPECT_TRUE(watch.CurtainsShown()) << "the level changes behind the curtains";
        }
        return completedLoads() == 2;
    }));

    // These pointers stay good through the checks below because no frame is stepped until the last
    // of them is done.
    const LoadWatch::Entry* reset = watch.Last(EventName::Reset);
    const LoadWatch::Entry* completed = watch.Last(EventName::LevelLoadingCompleted);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->level, "Tutorial_02") << "Reset comes once the new level stands";
    EXPECT_EQ(completed->level, "Tutorial_02");
    EXPECT_LT(reset->gameTime, completed->gameTime);
    EXPECT_GE(levelSwappedAt - started, 0.5 - 1e-6) << "the curtains close for half a second first";
    // The margin is one and a half frames: at 60 frames a second, a gap of 19 to 21 frames passes,
    // while 18 or 22 fails.
    EXPECT_NEAR(completed->gameTime - reset->gameTime, 1.0 / 3.0, 1.5 / 60.0)
        << "the level starts a third of a second after the curtains start opening";
    EXPECT_TRUE(completed->curtainsShown) << "they are still opening then";

    EXPECT_EQ(state(), GameState::MainMenu);
    // Leaves time for the curtains to finish opening, as they were still up when the load
    // completed.
    for (int frame = 0; frame < 90; ++frame) session.Step();
    EXPECT_TRUE(ScreenQuery::IsOpen(world, "MainMenuScreen"));
    EXPECT_FALSE(ScreenQuery::IsOpen(world, "GameplayScreen"));
    EXPECT_FALSE(watch.CurtainsShown());
    ASSERT_TRUE(ScreenQuery::TapPlayArea(ui));
    EXPECT_EQ(state(), GameState::Gameplay) << "the second level starts as the first did";
}

}  // namespace
}  // namespace game
