/*
 * Runs the daily quests inside the whole game, on a calendar day fixed by the test. QuestGame
 * starts the game, swaps in a quest pool before the first level draws from it, and gives the tests
 * the active quests by id. Game events and balance changes then move the progress, finished quests
 * are claimed, and the results are read from the quest system, the save data and the analytics.
 * The last test reads broken pools alone, without a game.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "game/base/EventManager.h"
#include "game/progression/quests/QuestPool.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/progression/rewards/GameCalendar.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::testing_progression {
namespace {

using namespace std::chrono;

// A fixed day, so the draw and the day written to the save do not depend on the clock.
constexpr LocalDate kMonday = local_days{year(2026) / March / 2};

// One quest of each counter, all of them active, each far from its target.
constexpr const char* kEveryCounter = R"({
  "activeCount": 9,
  "quests": [
    {"id": "Kills", "counter": "DeathEnemy", "title": "Defeat {} enemies", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Blocks", "counter": "BlocksCollected", "title": "Collect {} blocks", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Boxes", "counter": "BoxesDestroyed", "title": "Smash {} boxes", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Rage", "counter": "RageModeUsed", "title": "Rage {} times", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Coins", "counter": "CoinsCollected", "title": "Earn {} coins", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Videos", "counter": "AdsViewed", "title": "Watch {} videos", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Levels", "counter": "CompletedLevels", "title": "Complete {} levels", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Headshots", "counter": "Headshots", "title": "Cut off {} heads", "target": 1000, "reward": "QuestCoinsSmall"},
    {"id": "Hits", "counter": "HitsCount", "title": "Land {} hits", "target": 1000, "reward": "QuestCoinsSmall"}
  ]
})";

// Reads a pool from text; "Quests.json" is only the name shown in errors and no file is opened.
// The shipped reward catalogue comes along because quests refer to their rewards by name.
QuestPool Pool(const std::string& json) {
    const auto document = nlohmann::ordered_json::parse(json);
    return QuestPool::Read(engine::ContentNode(document, "Quests.json"),
                           std::make_shared<RewardCatalogue>(RewardCatalogue::LoadDefault()));
}

// The whole game in the main menu of its first level, its quests from `pool`, on Monday.
class QuestGame {
public:
    explicit QuestGame(const std::string& pool = kEveryCounter) : _pool(pool) { Start(); }
    // The game started again on its folder.
    void Restart() {
        // A restart replaces the running game, so Start sets the day and the pool again. That is
        // also why Quests() looks the system up on each call instead of keeping a pointer.
        game.Restart();
        Start();
    }
    QuestSystem& Quests() { return *game.World().FindFirstOfType<QuestSystem>(true); }
    // Keyed by quest id, so tests can compare progress without knowing the order in which the
    // quests were drawn.
    std::map<std::string, int> Progress() {
        std::map<std::string, int> progress;
        for (const QuestSystem::ActiveQuest& quest : Quests().Active()) progress[quest.Quest->Id] = quest.Progress;
        return progress;
    }
    // Claim and the saved quest list work by position, and the position of a quest depends on the
    // draw, so it is looked up by id.
    size_t IndexOf(const std::string& id) {
        const auto active = Quests().Active();
        for (size_t i = 0; i < active.size(); ++i) {
            if (active[i].Quest->Id == id) return i;
        }
        throw std::runtime_error("no active quest " + id);
    }

    // Started with a fill rate of 0. It is built before the constructor body calls Start, which
    // already needs it.
    LevelEndRun game{0.0};

private:
    void Start() {
        // The day comes first, before the game runs any further, because the quests drawn depend
        // on it.
        game.Project<GameCalendar>().SetToday(kMonday);
        // The pool is in place before the first level load draws from it.
        if (!game.RunUntil([&] { return game.World().FindFirstOfType<QuestSystem>(true) != nullptr; })) {
            throw std::runtime_error("no quest system");
        }
        Quests().SetPool(Pool(_pool));
        game.WaitForFirstLevel();
    }

    std::string _pool;
};

TEST(QuestTest, EachCounterEventCountsForItsOwnQuest) {
    QuestGame quests;
    // Nine quests with nine different counters and an active count of nine, so the draw has to
    // take them all and the ids used below are sure to exist.
    ASSERT_EQ(quests.Quests().Active().size(), 9u) << "every counter is drawn";
    struct Case {
        const char* quest;
        int counted;
        std::function<void(GameSaveManager&)> act;
    };
    // Builds an action that raises one event and ignores the save manager, so that events and
    // balance changes fit in the same table.
    auto raise = [](EventName name) { return [name](GameSaveManager&) { EventManager::Raise(name); }; };
    const std::vector<Case> cases{
        {"Kills", 1, raise(EventName::DeathEnemy)},
        {"Boxes", 1, raise(EventName::BoxesDestroyed)},
        {"Rage", 1, raise(EventName::RageModeUsed)},
        {"Videos", 1, raise(EventName::AdsViewed)},
        {"Levels", 1, raise(EventName::CompletedLevels)},
        {"Headshots", 1, raise(EventName::Headshots)},
        {"Hits", 1, raise(EventName::HitsCount)},
        {"Coins", 25, [](GameSaveManager& save) { save.AddCurrency(CurrencyType::Soft, 25); }},
        {"Blocks", 7, [](GameSaveManager& save) { save.AddCurrency(CurrencyType::Hard, 7); }},
        // A spend is no collection, and the next add counts from the lowered balance.
        {"Coins", 10,
         [](GameSaveManager& save) {
             // The quest stands at 25 from the earlier case. Spending 20 and adding 10 lowers the
             // balance by 10 overall, but only the 10 added count, so the quest goes to 35.
             save.SpendCurrency(CurrencyType::Soft, 20);
             save.AddCurrency(CurrencyType::Soft, 10);
         }},
    };
    for (const Case& c : cases) {
        // The whole map is copied and one entry raised, so the check also fails when an event
        // moves a quest it should not. The cases share one game and build on each other's
        // progress.
        std::map<std::string, int> expected = quests.Progress();
        expected[c.quest] += c.counted;
        c.act(quests.game.Save());
        EXPECT_EQ(quests.Progress(), expected) << c.quest;
    }
    // The saved quests are in the same order as the active ones, so one index serves both.
    EXPECT_EQ(quests.game.Save().Data().Quests[quests.IndexOf("Kills")].Progress, 1) << "kept through the save manager";
}

TEST(QuestTest, TheDebugKeyRaisesEachCounterOnce) {
    QuestGame quests;
    // No currency is added here; only the events are raised.
    QuestSystem::RaiseAllCounters();
    for (const auto& [id, progress] : quests.Progress()) {
        // Coins and blocks count the balance's growth, and the raise alone adds none.
        EXPECT_EQ(progress, id == "Coins" || id == "Blocks" ? 0 : 1) << id;
    }
}

TEST(QuestTest, AFinishedQuestPaysItsRewardOnceAndTheRewardCountsForNoQuest) {
    QuestGame quests(R"({"activeCount": 2, "quests": [
        {"id": "Kills", "counter": "DeathEnemy", "title": "Defeat {} enemies", "target": 2, "reward": "QuestCoinsLarge"},
        {"id": "Coins", "counter": "CoinsCollected", "title": "Earn {} coins", "target": 5000, "reward": "QuestBlocks"}]})");
    QuestSystem& system = quests.Quests();
    const size_t kills = quests.IndexOf("Kills");
    // One kill of the two needed, so there is nothing to claim yet and an early claim must be
    // refused without paying.
    EventManager::Raise(EventName::DeathEnemy);
    EXPECT_FALSE(system.HasClaimable());
    EXPECT_FALSE(system.Claim(kills)) << "not finished";
    // Together with the first kill this makes four events for a target of 2, so the count has to
    // stop at 2 rather than reach 4.
    for (int i = 0; i < 3; ++i) EventManager::Raise(EventName::DeathEnemy);
    EXPECT_EQ(quests.Progress()["Kills"], 2) << "the count stops at the target";
    ASSERT_TRUE(system.HasClaimable());

    const double coins = quests.game.Save().GetCurrency(CurrencyType::Soft);
    EXPECT_TRUE(system.Claim(kills));
    EXPECT_EQ(quests.game.Save().GetCurrency(CurrencyType::Soft), coins + 500);
    // The 500 coins raise the same balance that this quest watches; without an exception for
    // rewards its progress would now be 500.
    EXPECT_EQ(quests.Progress()["Coins"], 0) << "a quest's reward is not collected coins";
    // The second claim returns false and, as the next line shows, leaves the balance alone.
    EXPECT_FALSE(system.Claim(kills)) << "paid once";
    EXPECT_EQ(quests.game.Save().GetCurrency(CurrencyType::Soft), coins + 500);
    EXPECT_FALSE(system.HasClaimable());
    EXPECT_EQ(DesignEvents(quests.game.Recorder("game_analytics"), "QuestClaim:Kills:500"), 1);
}

TEST(QuestTest, EachDayDrawsNewQuestsAndTheSameDayKeepsThemAcrossStarts) {
    {
        // The inner block ends this game before the second one is started.
        QuestGame quests;
        EventManager::Raise(EventName::DeathEnemy);
        EXPECT_EQ(quests.game.Save().Data().QuestsDay, "2026-03-02");
        quests.Restart();
        // Restart sets the same Monday and the same pool, so the saved quests are taken up again
        // instead of being drawn anew.
        EXPECT_EQ(quests.Progress()["Kills"], 1) << "the same day's quests and progress";
        // Changing the day does nothing by itself; the new quests are drawn at the level load that
        // follows.
        quests.game.Project<GameCalendar>().SetToday(kMonday + days(1));
        quests.game.SkipToLevel(1);
        EXPECT_EQ(quests.game.Save().Data().QuestsDay, "2026-03-03") << "the next level load brings the new day";
        // All nine quests are active again on the new day, so only the zero progress tells the new
        // draw from the old one.
        for (const auto& [id, progress] : quests.Progress()) EXPECT_EQ(progress, 0) << id;
    }

    // From the shipped pool, three quests of three counters, drawn anew each day.
    QuestGame shipped(R"({"activeCount": 1, "quests": [
        {"id": "Kills", "counter": "DeathEnemy", "title": "Defeat {} enemies", "target": 2, "reward": "QuestCoinsLarge"}]})");
    // The game starts with a one-quest pool and gets the shipped one here, before the draws that
    // the loop checks.
    shipped.Quests().SetPool(QuestPool::LoadDefault());
    std::set<std::vector<std::string>> draws;
    for (int day = 0; day < 8; ++day) {
        // Days 10 to 17 after the Monday, so none of them is the day the game started on and each
        // Refresh meets a new day.
        shipped.game.Project<GameCalendar>().SetToday(kMonday + days(10 + day));
        shipped.Quests().Refresh();
        std::vector<std::string> ids;
        std::set<EventName> counters;
        for (const QuestSystem::ActiveQuest& quest : shipped.Quests().Active()) {
            ids.push_back(quest.Quest->Id);
            counters.insert(quest.Quest->Counter);
        }
        EXPECT_EQ(ids.size(), 3u);
        // A set drops repeats, so equal sizes mean that no two quests of the day share a counter.
        EXPECT_EQ(counters.size(), ids.size()) << "each of another counter";
        draws.insert(ids);
    }
    EXPECT_GT(draws.size(), 1u) << "the days do not all draw the same quests";
}

TEST(QuestTest, ThePoolNamesTheFieldOfABadQuest) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The cases are an event that is not a quest counter, a target of 0, a reward the pool does
    // not accept, and an active count of 2 with a single quest. The last belongs to no single
    // quest, so the list itself is named.
    const std::vector<Case> cases{
        {R"({"quests": [{"id": "A", "counter": "LevelStart", "title": "t", "target": 1, "reward": "QuestBlocks"}]})",
         "quests[0].counter"},
        {R"({"activeCount": 1, "quests": [{"id": "A", "counter": "HitsCount", "title": "t", "target": 0, "reward": "QuestBlocks"}]})",
         "quests[0].target"},
        {R"({"activeCount": 1, "quests": [{"id": "A", "counter": "HitsCount", "title": "t", "target": 1, "reward": "DailyWeapon"}]})",
         "quests[0].reward"},
        {R"({"activeCount": 2, "quests": [{"id": "A", "counter": "HitsCount", "title": "t", "target": 1, "reward": "QuestBlocks"}]})",
         "quests"},
    };
    for (const Case& c : cases) {
        try {
            Pool(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const engine::ContentError& error) {
            // The message must hold the document name followed directly by the path of the field.
            EXPECT_NE(std::string(error.what()).find(std::string("Quests.json: ") + c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game::testing_progression
