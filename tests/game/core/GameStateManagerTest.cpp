/*
 * Boots a whole GameSession into the main menu, then drives GameStateManager by hand through
 * SetGameState and checks what follows. Three traces are compared: events counted by EventCounter,
 * progression events recorded for analytics, and screens opened in the UI. They can differ for the
 * same state change, which is the point of several tests. After SetUp, time moves only when a test
 * advances the world, so a delay can be checked just before and just after it ends.
 */
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/session/GameSession.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/ChestMiniGameScreen.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "game/ui/screens/LevelFailedScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace game {
namespace {

// Counts raises of the events the state machine sends.
class EventCounter : public engine::Component {
public:
    // Reading an event that was never raised gives 0, so tests can compare without looking for the
    // key first.
    std::map<EventName, int> raised;
    // The handlers take no argument and could not tell which event called them, so each event has
    // one of its own. Names outside these three are not watched.
    void Watch(EventName name) {
        switch (name) {
            case EventName::LevelStart: EventManager::Subscribe(name, this, &EventCounter::OnLevelStart); break;
            case EventName::LevelComplete: EventManager::Subscribe(name, this, &EventCounter::OnLevelComplete); break;
            case EventName::LevelFail: EventManager::Subscribe(name, this, &EventCounter::OnLevelFail); break;
            default: break;
        }
    }

private:
    void OnLevelStart() { ++raised[EventName::LevelStart]; }
    void OnLevelComplete() { ++raised[EventName::LevelComplete]; }
    void OnLevelFail() { ++raised[EventName::LevelFail]; }
};

// A whole game booted headless into the main menu of its first level.
class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string and not a literal.
        // Each test gets a fresh directory and cannot pick up data left there by another.
        std::string pattern = (std::filesystem::temp_directory_path() / "brim-state-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dataDir = pattern;
        SessionOptions options;
        options.dataDir = _dataDir;
        _session = std::make_unique<GameSession>(options);
        _session->Boot();
        // Two waits are needed: the state manager does not exist at first, and once it does it
        // still has to reach the main menu. The limit of 600 frames turns a stuck boot into a
        // failed check instead of an endless loop.
        for (int frame = 0; frame < 600 && !State(); ++frame) _session->Step();
        ASSERT_NE(State(), nullptr);
        for (int frame = 0; frame < 600 && State()->CurrentGameState() != GameState::MainMenu; ++frame) {
            _session->Step();
        }
        ASSERT_EQ(State()->CurrentGameState(), GameState::MainMenu);
        // Added once the main menu is reached, so events raised while booting are not counted and
        // each test starts from zero.
        _counter = &World().PersistentScene().CreateEntity("Counter").AddComponent<EventCounter>();
        for (EventName name : {EventName::LevelStart, EventName::LevelComplete, EventName::LevelFail}) _counter->Watch(name);
    }
    void TearDown() override {
        // The session goes first, so that it no longer uses the directory when that is removed.
        _session.reset();
        std::filesystem::remove_all(_dataDir);
    }

    engine::World& World() { return _session->GetWorld(); }
    // Can be null while the game boots, which SetUp relies on. Facade and Save dereference their
    // result at once, so call them only when the game is up.
    GameStateManager* State() { return World().FindFirstOfType<GameStateManager>(true); }
    UIFacade& Facade() { return *World().FindFirstOfType<UIFacade>(true); }
    GameSaveManager& Save() { return *World().FindFirstOfType<GameSaveManager>(true); }
    void Advance(double seconds) { World().Advance(seconds); }

    // Counts the recorded progression events with the given status. An event that has no status
    // matches none of Start, Complete and Fail.
    int Progressions(const std::string& status) {
        int count = 0;
        for (const auto& event : VexaroContext::Current()->Recorder("game_analytics").EventsNamed("progression")) {
            if (event.value("status", "") == status) ++count;
        }
        return count;
    }

    std::filesystem::path _dataDir;
    std::unique_ptr<GameSession> _session;
    EventCounter* _counter = nullptr;
};

TEST_F(GameStateManagerTest, OneStartPerLoadedLevelHoweverManyRevives) {
    // Going from LevelFailed back to Gameplay is a revive. Three rounds and the last Gameplay give
    // 4 starts and 3 fails as events, while analytics gets one of each, because it reports per
    // loaded level and not per attempt.
    for (int round = 0; round < 3; ++round) {
        State()->SetGameState(GameState::Gameplay);
        State()->SetGameState(GameState::LevelFailed);
    }
    State()->SetGameState(GameState::Gameplay);
    EXPECT_EQ(_counter->raised[EventName::LevelStart], 4) << "every revive re-arms the level";
    EXPECT_EQ(_counter->raised[EventName::LevelFail], 3);
    EXPECT_EQ(Progressions("Start"), 1);
    EXPECT_EQ(Progressions("Fail"), 1);
    EXPECT_FALSE(State()->IsFirstStart());
}

TEST_F(GameStateManagerTest, LevelCompleteAfterLevelFailedDoesNothing) {
    State()->SetGameState(GameState::Gameplay);
    State()->SetGameState(GameState::LevelFailed);
    State()->SetGameState(GameState::LevelComplete);
    // Three seconds go past the 2.65 s after which a completion screen would open, so a late one
    // is caught too. The state itself does change; just its effects are withheld.
    Advance(3.0);
    EXPECT_EQ(State()->CurrentGameState(), GameState::LevelComplete);
    EXPECT_EQ(_counter->raised[EventName::LevelComplete], 0);
    EXPECT_EQ(Progressions("Complete"), 0);
    EXPECT_FALSE(Facade().GetLevelCompleteScreen()->Opened());
    EXPECT_FALSE(Facade().GetChestMiniGameScreen()->Opened());
}

TEST_F(GameStateManagerTest, FailingOutsideGameplayOnlyPlaysTheLoseSound) {
    // The game is still in the main menu, so no level is being played that could fail.
    State()->SetGameState(GameState::LevelFailed);
    EXPECT_EQ(_counter->raised[EventName::LevelFail], 0);
    EXPECT_EQ(Progressions("Fail"), 0);
    EXPECT_FALSE(Facade().GetLevelFailedScreen()->Opened());
}

// The keys held on completing a level and whether they open the chest screen. The two cases sit on
// either side of the limit: 2 keys are too few and 3 are enough.
struct CompletionCase {
    int keys;
    bool chestOpens;
};

class CompletionScreenTest : public GameStateManagerTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionScreenTest, TheCompletionScreenOpensTwoPointSixFiveSecondsAfterTheStateChange) {
    for (int i = 0; i < GetParam().keys; ++i) Save().IncreaseKeysCount();
    State()->SetGameState(GameState::Gameplay);
    State()->SetGameState(GameState::LevelComplete);
    EXPECT_EQ(_counter->raised[EventName::LevelComplete], 1);
    // The steps add up to 1.95, 2.05, 2.60 and 2.70 s after the state change. The first two lie
    // around the 2 s of the win moment, the last two around the 2.65 s of the screen.
    Advance(1.95);
    EXPECT_EQ(Progressions("Complete"), 0) << "the win moment comes after 2 s";
    Advance(0.1);
    EXPECT_EQ(Progressions("Complete"), 1);
    Advance(0.55);
    EXPECT_FALSE(Facade().GetLevelCompleteScreen()->Opened());
    EXPECT_FALSE(Facade().GetChestMiniGameScreen()->Opened());
    Advance(0.1);
    // Exactly one of the two screens opens: the chest game takes the place of the completion
    // screen.
    EXPECT_EQ(Facade().GetChestMiniGameScreen()->Opened(), GetParam().chestOpens);
    EXPECT_EQ(Facade().GetLevelCompleteScreen()->Opened(), !GetParam().chestOpens);
}

INSTANTIATE_TEST_SUITE_P(Keys, CompletionScreenTest,
                         ::testing::Values(CompletionCase{2, false}, CompletionCase{3, true}));

}  // namespace
}  // namespace game
