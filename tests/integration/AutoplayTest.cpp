/*
 * Lets the bot play headless sessions of the real game and checks what each one leaves behind: the
 * session summary, the save file, the analytics log and the list of buttons pressed. Tests that
 * need only the result call Run(), while those that must interfere call Boot() first, change
 * something and then step the session frame by frame. Each session writes to a temporary folder,
 * and two sessions share one only where the second must continue from the first. The last test
 * needs no session, as it feeds made-up button lists and times straight to ScreenPilot.
 */
#include "engine/core/World.h"
#include "engine/json/SafeJson.h"
#include "engine/ui/Button.h"
#include "game/base/EventManager.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/ScreenPilot.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/session/GameSession.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// Serves both as the limit given to the session and as the expected result, so the count, the save
// and the analytics are checked against the same number.
constexpr int kLongRunLevels = 5;

using TempFolder = testing_support::TempContentFolder;

// The fixed seed keeps runs repeatable. Tests change single fields of the returned options before
// they build the session, since the session takes them in its constructor.
SessionOptions AutoplayOptions(const std::filesystem::path& dataDir) {
    SessionOptions options;
    options.autoplay = true;
    options.seed = 1;
    options.dataDir = dataDir;
    return options;
}

// Notes how the first won level stood at the moment it was won.
class WinWatch : public engine::Component {
public:
    // The name stays empty if no level is loaded at that moment, and both counts stay 0 if there
    // is no EnemyInitializer, so a missing piece shows up as a failed expectation and not as a
    // crash.
    struct Win {
        std::string level;
        int enemies = 0;
        int killed = 0;
    };
    // Empty until the first LevelComplete event, which is how the test tells "nothing won" from a
    // win with zero counts.
    std::optional<Win> firstWin;

    // Must have run before the first LevelComplete event, because the handler uses the pointer
    // without a check.
    void Construct(ContentLoader& contentLoader) { _contentLoader = &contentLoader; }
    void OnCreated() override { EventManager::Subscribe(EventName::LevelComplete, this, &WinWatch::OnLevelComplete); }

private:
    void OnLevelComplete() {
        // Later wins are ignored, so the record still describes the first level if play goes on.
        if (firstWin) return;
        Win win;
        // The name is copied into the record, which therefore does not depend on the level entity
        // staying loaded.
        if (engine::Entity* level = _contentLoader->LoadedLevel()) win.level = level->Name();
        if (auto* initializer = GetWorld().FindFirstOfType<EnemyInitializer>()) {
            win.enemies = initializer->EnemyCount();
            win.killed = initializer->EnemyDeathCount();
        }
        firstWin = win;
    }

    ContentLoader* _contentLoader = nullptr;
};

// The entity and its component are made within one batch. The scene owns the component, so the
// returned reference must not outlive the session.
WinWatch& AddWinWatch(GameSession& session) {
    engine::Scene& persistent = session.GetWorld().PersistentScene();
    persistent.BeginBatch();
    WinWatch& watch = persistent.CreateEntity("WinWatch").AddComponent<WinWatch>();
    persistent.EndBatch();
    return watch;
}

AutoplayBot& BotOf(GameSession& session) {
    AutoplayBot* bot = session.GetWorld().PersistentScene().FindFirstOfType<AutoplayBot>();
    // The function returns a reference and so cannot report a missing bot. Aborting ends the whole
    // test program, as a session without its bot leaves nothing to test.
    if (!bot) std::abort();
    return *bot;
}

// Plays an already booted session on until the bot is stuck or the time is up, as Run does.
SessionSummary PlayOn(GameSession& session, double seconds) {
    // The limit is compared with the world's clock and not with the time since this call, so what
    // was played before counts too. The 1e-9 margin absorbs rounding in the clock: at
    // 119.9999999999 of 120 s the loop ends instead of running one more frame.
    engine::World& world = session.GetWorld();
    AutoplayBot& bot = BotOf(session);
    while (!bot.IsStuck() && world.GetTime().RealTime() + 1e-9 < seconds) session.Step();
    // The stop reason carries the name of what blocked the bot, for example "stuck: InAppScreen",
    // and the test compares that whole text.
    return session.Summarize(bot.IsStuck() ? "stuck: " + bot.StuckOn() : "seconds");
}

// The summary as JSON without the one field that depends on the machine.
nlohmann::json Parsed(const std::string& text) {
    nlohmann::json json;
    std::string error;
    // A parse error is recorded as a failure but does not stop the test, and the caller still gets
    // a JSON value back.
    EXPECT_TRUE(engine::ParseJsonSafe(text, json, error)) << error;
    return json;
}

// Comparing the written JSON covers every field that ToJson() writes, so a field added there is
// compared without a change here. Wall time differs between two equal runs and has to go first.
nlohmann::json Comparable(const SessionSummary& summary) {
    nlohmann::json json = Parsed(summary.ToJson());
    json.erase("wall_seconds");
    return json;
}

// Expects one JSON document per line. A file that cannot be opened gives an empty list and no
// error, so callers notice it only through their own expectations.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(Parsed(line));
    }
    return lines;
}

// Steps the session by hand because the watch has to be in place before the first level is won,
// and because play must stop on the completion screen, before the bot moves on.
TEST(AutoplayTest, WinsTheFirstLevelKillingEveryEnemyAndCollectingItsBlocks) {
    TempFolder data;
    SessionOptions options = AutoplayOptions(data.Path());
    options.seconds = 120.0;
    GameSession session(options);
    session.Boot();
    WinWatch& watch = AddWinWatch(session);
    engine::World& world = session.GetWorld();
    // Asks the world anew on each call, so it serves as the loop's condition and again as the
    // check after it.
    const auto shown = [&] { return ScreenQuery::IsOpen(world, "LevelCompleteScreen"); };
    while (!shown() && !BotOf(session).IsStuck() && world.GetTime().RealTime() < options.seconds) session.Step();

    // Has to be an ASSERT, since the lines below read through the optional.
    ASSERT_TRUE(watch.firstWin.has_value()) << "no level won in " << options.seconds << " s; the bot is "
                                            << (BotOf(session).IsStuck() ? "stuck on " + BotOf(session).StuckOn()
                                                                         : "still fighting");
    EXPECT_EQ(watch.firstWin->level, "Tutorial_01");
    EXPECT_GT(watch.firstWin->enemies, 0);
    EXPECT_EQ(watch.firstWin->killed, watch.firstWin->enemies) << "the level is won by killing every enemy";
    // The loop also ends when the bot is stuck or the time is up, so the screen is checked again
    // before the blocks and the payout are judged.
    ASSERT_TRUE(shown());
    EXPECT_TRUE(world.FindAllOfType<CollectedBlock>().empty()) << "every dropped block has reached the hero";
    const SessionSummary summary = session.Summarize("test");
    EXPECT_EQ(summary.state, "LevelComplete");
    EXPECT_GT(summary.coins, 0);
    EXPECT_GT(summary.blocks, 0);
}

TEST(AutoplayTest, PlaysLevelsThroughTheCompletionScreensWithEachLevelReported) {
    TempFolder data;
    SessionOptions options = AutoplayOptions(data.Path());
    options.levels = kLongRunLevels;
    // The session is a temporary that is destroyed at the end of this statement, so the save and
    // the analytics are read after it has shut down.
    const SessionSummary summary = GameSession(options).Run();

    EXPECT_EQ(summary.stopReason, "levels");
    EXPECT_EQ(summary.levelsCompleted, kLongRunLevels);
    EXPECT_EQ(summary.overallLevel, kLongRunLevels);
    nlohmann::json save;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(data.Path() / "SaveData.json", save, error)) << error;
    // The default of -1 makes a save without the key fail here, as no level count can equal it.
    EXPECT_EQ(save.value("OverallLevel", -1), kLongRunLevels);

    // Every level starts before it completes, and the levels complete in order; a level lost and
    // reloaded starts again.
    std::vector<std::string> completed;
    std::string started;
    for (const nlohmann::json& event : ReadLines(data.Path() / "analytics" / "game_analytics.jsonl")) {
        // Other events share the log and may lack this key, hence value() with a default. Once the
        // event is known to be a progression, at() is used, which throws if a field is missing.
        if (event.value("event", "") != "progression") continue;
        const std::string level = event.at("progression");
        // A new start simply replaces the one before, so Start, Start, Complete of one level
        // passes, as happens when a level is lost and reloaded.
        if (event.at("status") == "Start") started = level;
        if (event.at("status") != "Complete") continue;
        EXPECT_EQ(started, level) << "completed without a start";
        completed.push_back(level);
        // Forgetting the start means that a second Complete without a new Start compares an empty
        // name with the level and fails.
        started.clear();
    }
    std::vector<std::string> expected;
    // Gives Level_1 to Level_5. Comparing whole lists catches a level that is skipped, repeated or
    // out of order.
    for (int level = 1; level <= kLongRunLevels; ++level) expected.push_back("Level_" + std::to_string(level));
    EXPECT_EQ(completed, expected);
}

TEST(AutoplayTest, GoesOnWithThePlainButtonsWhenNoAdvertisementEverLoads) {
    TempFolder data;
    SessionOptions options = AutoplayOptions(data.Path());
    options.levels = 2;
    // With a fill rate of zero no video can be offered, so the bot has to get past the payout with
    // the plain button.
    options.adFillRate = 0.0;
    // Kept as a named variable, unlike in a test that needs only the summary, because the bot's
    // list of presses is read after Run().
    GameSession session(options);
    const SessionSummary summary = session.Run();

    EXPECT_EQ(summary.stopReason, "levels");
    EXPECT_EQ(summary.levelsCompleted, 2);
    const std::vector<std::string>& pressed = BotOf(session).PressedButtons();
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), "NextLevelButton"), pressed.end())
        << "the second level's payout has no video to watch";
}

TEST(AutoplayTest, TheSameSeedPlaysTheSameGame) {
    // Plays one complete session and returns its traces by value, since the session and everything
    // in it is gone when the lambda returns.
    const auto play = [](const std::filesystem::path& dataDir) {
        SessionOptions options = AutoplayOptions(dataDir);
        options.seed = 7;
        options.seconds = 30.0;
        GameSession session(options);
        const SessionSummary summary = session.Run();
        const auto* movement = session.GetWorld().FindFirstOfType<PlayerMovementController>();
        // Where there is no controller or no sword body, the zero vector stands in, so nothing is
        // read through a null pointer.
        const glm::vec3 weapon = movement && movement->SwordRigidbody() ? movement->SwordRigidbody()->Position()
                                                                         : glm::vec3(0.0f);
        return std::make_tuple(Comparable(summary), BotOf(session).PressedButtons(), weapon);
    };
    // Two separate folders, so the second run starts without the first one's save, which would
    // change what it plays.
    TempFolder first;
    TempFolder second;
    const auto [summaryA, pressedA, weaponA] = play(first.Path());
    const auto [summaryB, pressedB, weaponB] = play(second.Path());
    EXPECT_EQ(summaryA, summaryB);
    EXPECT_EQ(pressedA, pressedB);
    // The comparison is exact on purpose: a tiny drift in the physics may not reach the summary,
    // but it shows in the position.
    EXPECT_EQ(weaponA, weaponB) << "the weapon ends where it ended before, to the last bit";
}

TEST(AutoplayTest, StopsStuckOnAScreenItCannotPass) {
    TempFolder data;
    SessionOptions options = AutoplayOptions(data.Path());
    options.seconds = 120.0;
    GameSession session(options);
    session.Boot();
    engine::World& world = session.GetWorld();
    const auto state = [&] {
        const auto* manager = world.FindFirstOfType<GameStateManager>(true);
        // Without a manager the answer is a state other than MainMenu, so the loop below keeps
        // stepping.
        return manager ? manager->CurrentGameState() : GameState::LevelLoading;
    };
    while (state() != GameState::MainMenu) session.Step();
    // A store over the menu whose only way out does not answer.
    BaseMenuScreen* store = ScreenQuery::FindScreen(world, "InAppScreen");
    ASSERT_NE(store, nullptr);
    store->Open();
    engine::Button* close = nullptr;
    // Each button overwrites the one before, so the last in child order is kept. The test relies
    // on that being the one that closes the store.
    for (engine::Button* button : store->GetEntity().GetComponentsInChildren<engine::Button>(true)) close = button;
    ASSERT_NE(close, nullptr);
    close->Interactable = false;

    const SessionSummary summary = PlayOn(session, options.seconds);
    EXPECT_EQ(summary.stopReason, "stuck: InAppScreen");
    EXPECT_EQ(summary.state, "MainMenu");
    // The bot has to give up through its own screen timeout, with 5 s to spare for the rest of the
    // session, and not by running into the time limit.
    EXPECT_LT(summary.simSeconds, AutoplayBot::kScreenTimeout + 5.0);
}

// The design events of this name's start in the game analytics file.
int DesignEventsStartingWith(const std::filesystem::path& dataDir, const std::string& prefix) {
    int count = 0;
    for (const nlohmann::json& event : ReadLines(dataDir / "analytics" / "game_analytics.jsonl")) {
        // The comparison yields 0 or 1, which is added to the count. An event without an id is
        // read as an empty string and cannot match a prefix such as "QuestClaim:".
        count += event.value("event", "") == "design" && event.value("id", "").starts_with(prefix);
    }
    return count;
}

// Plays `levels` levels on the folder with the bot, on the given day.
SessionSummary PlayLevelsOn(const std::filesystem::path& dataDir, int levels, LocalDate today) {
    SessionOptions options = AutoplayOptions(dataDir);
    options.seed = 5;
    GameSession session(options);
    session.Boot();
    // Set after Boot(), which the container is used after here, and before the first step, so that
    // the bot plays every frame on the given day.
    session.GetWorld().ProjectContainer().Resolve<GameCalendar>("test").SetToday(today);
    const GameSaveManager& save = *session.GetWorld().FindFirstOfType<GameSaveManager>(true);
    // Levels are counted from here because the folder may already hold a save: if it stands at 8
    // and one level is asked for, play ends at 9.
    const int start = save.OverallLevel();
    AutoplayBot& bot = BotOf(session);
    // The limit of 1200 s on the world's clock keeps a bot that neither wins nor gets stuck from
    // looping forever.
    while (!bot.IsStuck() && save.OverallLevel() - start < levels && session.GetWorld().GetTime().RealTime() < 1200.0) {
        session.Step();
    }
    return session.Summarize(bot.IsStuck() ? "stuck: " + bot.StuckOn() : "levels");
}

TEST(AutoplayTest, ClaimsTheDailyRewardAndAQuestAndOneDailyRewardADay) {
    using namespace std::chrono;
    // A fixed day keeps the result independent of when the test is run.
    const LocalDate today = local_days{year(2026) / March / 2};
    TempFolder data;
    const SessionSummary first = PlayLevelsOn(data.Path(), 8, today);
    EXPECT_EQ(first.stopReason, "levels");
    EXPECT_EQ(first.levelsCompleted, 8);
    EXPECT_EQ(DesignEventsStartingWith(data.Path(), "DailyRewardClaim:"), 1);
    // At least one, since the number of quests finished in eight levels is not what is tested,
    // whereas the daily claim above must happen exactly once.
    EXPECT_GE(DesignEventsStartingWith(data.Path(), "QuestClaim:"), 1);

    // Same folder and same day, so this session goes on from the first one's save. The log covers
    // both, and the count of 1 below is the claim already made.
    const SessionSummary second = PlayLevelsOn(data.Path(), 1, today);
    EXPECT_EQ(second.stopReason, "levels");
    EXPECT_EQ(DesignEventsStartingWith(data.Path(), "DailyRewardClaim:"), 1) << "the same day pays no second claim";
}

// The pilot's order of presses: a rewarded offer first, the plain way on once the offer brings no
// video, the offer again when nothing else is left, and never a button it does not know.
TEST(AutoplayTest, ScreenPilotTakesOffersFirstAndGoesOnWithoutThem) {
    using Pressables = std::vector<ScreenPilot::Pressable>;
    const Pressables complete{{"MultiplyButton", "LevelCompleteScreen"}, {"NextLevelButton", "LevelCompleteScreen"}};
    const Pressables onlyOffer{{"ReviveButton", "LevelFailedScreen"}};
    const Pressables menu{{"ShopButton", "MainMenuScreen"}, {"MetaButton", "MainMenuScreen"}};
    const Pressables popup{{"ShopButton", "MainMenuScreen"}, {"DailyRewardCloseButton", "DailyRewardScreen"}};
    // The close button is listed before the claim, as in the quest list below, so the expected
    // choice shows that the pilot ranks buttons and does not just take the first.
    const Pressables daily{{"DailyRewardCloseButton", "DailyRewardScreen"}, {"DailyRewardClaimButton", "DailyRewardScreen"}};
    const Pressables claimed{{"DailyRewardContinueButton", "DailyRewardScreen"},
                             {"DailyRewardMultiplyButton", "DailyRewardScreen"}};
    const Pressables quests{{"QuestsCloseButton", "QuestsScreen"}, {"QuestClaimButton2", "QuestsScreen"}};
    // One call of Choose() at the given time. An empty expectation means that the pilot must press
    // nothing.
    struct Step {
        double time;
        const Pressables* shown;
        bool adShowing;
        std::optional<std::string> expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The times sit on either side of the pilot's waits. After an offer pressed at 0.0 it still
    // waits at 1.0 and takes the plain button at 1.6. An offer that stands alone is left at 1.6
    // and pressed again at 3.1.
    const std::vector<Case> cases{
        {"offer, then the plain button once it brought no video",
         {{0.0, &complete, false, "MultiplyButton"},
          {1.0, &complete, false, std::nullopt},
          {1.6, &complete, false, "NextLevelButton"}}},
        {"a video that plays is waited for",
         {{0.0, &complete, false, "MultiplyButton"},
          {1.0, &complete, true, std::nullopt},
          {20.0, &complete, true, std::nullopt},
          {21.0, &complete, false, std::nullopt}}},
        {"an offer alone is tried again after a while",
         {{0.0, &onlyOffer, false, "ReviveButton"},
          {1.6, &onlyOffer, false, std::nullopt},
          {3.1, &onlyOffer, false, "ReviveButton"}}},
        {"unknown buttons are left alone", {{0.0, &menu, false, std::nullopt}, {5.0, &menu, false, std::nullopt}}},
        {"a popup's close is a plain way on", {{0.0, &popup, false, "DailyRewardCloseButton"}}},
        {"a claim comes before the way out", {{0.0, &daily, false, "DailyRewardClaimButton"}}},
        {"the claim's multiplier is an offer", {{0.0, &claimed, false, "DailyRewardMultiplyButton"}}},
        {"a finished quest is claimed before the list is closed", {{0.0, &quests, false, "QuestClaimButton2"}}},
        {"presses come at most twice a second",
         {{0.0, &popup, false, "DailyRewardCloseButton"}, {0.2, &popup, false, std::nullopt}}},
    };
    for (const Case& testCase : cases) {
        // The pilot remembers its presses, so each case needs a new one, while the steps within a
        // case share it and must run in order of time.
        ScreenPilot pilot;
        for (const Step& step : testCase.steps) {
            const std::optional<std::string> choice = pilot.Choose(*step.shown, "visit", step.adShowing, step.time);
            EXPECT_EQ(choice, step.expected) << testCase.name << " at " << step.time << " s";
            // Choose() only names a button. The pilot learns of the press here, and its waits
            // count from the time given.
            if (choice) pilot.Pressed(*choice, step.time);
        }
    }

    ScreenPilot pilot;
    // The result is read without a check, so this relies on the pilot choosing something at once,
    // which the first case above expects too.
    pilot.Pressed(*pilot.Choose(complete, "first", false, 0.0), 0.0);
    ASSERT_EQ(pilot.Choose(complete, "first", false, 2.0), "NextLevelButton");
    // The buttons are the same as before. The changed second argument marks another visit to the
    // screen, for which the spent offer counts as new.
    EXPECT_EQ(pilot.Choose(complete, "second", false, 3.0), "MultiplyButton") << "a new screen offers anew";
}

}  // namespace
}  // namespace game
