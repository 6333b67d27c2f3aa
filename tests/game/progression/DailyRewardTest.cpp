/*
 * Checks the daily reward from its rules up to its screen. The first tests call the streak rules,
 * the day text and the calendar reader directly, with no game running. The later ones play through
 * DailyRewardGame, which restarts one game on chosen days so that the saved last claim and streak
 * carry over from one start to the next. Days are written as offsets from a fixed Monday, which
 * keeps the results independent of the real date.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/ui/Text.h"
#include "game/progression/daily/DailyRewardCalendar.h"
#include "game/progression/daily/DailyRewardController.h"
#include "game/progression/daily/DailyRewardRules.h"
#include "game/progression/rewards/GameCalendar.h"
#include "game/progression/rewards/RewardButtonTimer.h"
#include "game/ui/screens/DailyRewardScreen.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing_progression {
namespace {

using namespace std::chrono;

constexpr LocalDate kMonday = local_days{year(2026) / March / 2};
constexpr int kWeek = 7;

// Day(0) is 2 March 2026 and Day(3) is 5 March, the date the save holds after the claim that
// follows a missed day.
LocalDate Day(int offset) { return kMonday + days(offset); }

TEST(DailyRewardTest, TheRulesGiveOneClaimADayAndStartOverAfterAMissedDay) {
    using Streak = DailyRewardRules::Streak;
    // A streak is the day of the last claim and the number of claims in a row. dayToClaim counts
    // from 1 and is empty when nothing is due; claimed is how many days of the current round are
    // already taken.
    struct Case {
        const char* name;
        Streak streak;
        LocalDate today;
        std::optional<int> dayToClaim;
        int claimed;
    };
    // The streak goes round the calendar: 9 claims over 7 days leave 2 taken in this round, so day
    // 3 is next, while exactly 7 leave none and day 1 comes again. A last claim later than today
    // gives nothing but keeps the count.
    const std::vector<Case> cases{
        {"a first claim is day 1", {std::nullopt, 0}, Day(0), 1, 0},
        {"claimed today: nothing more today", {Day(0), 1}, Day(0), std::nullopt, 1},
        {"the next day goes on with the streak", {Day(0), 3}, Day(1), 4, 3},
        {"a missed day starts over at day 1", {Day(0), 3}, Day(2), 1, 0},
        {"a week away starts over", {Day(0), 5}, Day(9), 1, 0},
        {"the clock set back gives nothing", {Day(5), 2}, Day(3), std::nullopt, 2},
        {"the day after the last day of the calendar is day 1 again", {Day(0), kWeek}, Day(1), 1, 0},
        {"the last day of the calendar follows the one before", {Day(0), kWeek - 1}, Day(1), kWeek, kWeek - 1},
        {"a streak longer than the calendar goes round it", {Day(0), kWeek + 2}, Day(1), 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyRewardRules::DayToClaim(c.streak, c.today, kWeek), c.dayToClaim) << c.name;
        EXPECT_EQ(DailyRewardRules::DaysClaimed(c.streak, c.today, kWeek), c.claimed) << c.name;
    }
    EXPECT_EQ(DailyRewardRules::DayToClaim({std::nullopt, 0}, Day(0), 0), std::nullopt) << "an empty calendar pays nothing";
}

TEST(DailyRewardTest, SavedDaysReadBackAndAnythingElseIsNoDay) {
    EXPECT_EQ(GameCalendar::DayText(kMonday), "2026-03-02");
    EXPECT_EQ(GameCalendar::ParseDay("2026-03-02"), kMonday);
    // The text must have the exact padded form and also name a real day: 2026-02-30 has the right
    // shape but no such date exists, and a sign or a trailing letter is refused too.
    for (const char* bad : {"", "2026-3-2", "2026-02-30", "2026-13-01", "+026-03-02", "2026-03-02x", "yesterday"}) {
        EXPECT_EQ(GameCalendar::ParseDay(bad), std::nullopt) << bad;
    }
}

TEST(DailyRewardTest, TheCalendarNamesTheFieldOfABadDay) {
    const auto catalogue = std::make_shared<RewardCatalogue>(RewardCatalogue::LoadDefault());
    struct Case {
        const char* json;
        const char* field;
    };
    // Each text breaks one rule, and field is the path the error must give. A day with both a
    // reward and keys is wrong as a whole, so the path stops at days[0]; keys without a fallback
    // are reported under the field that is absent.
    const std::vector<Case> cases{
        {R"({"days": []})", "days"},
        {R"({"days": [{"reward": "NoSuchReward"}]})", "days[0].reward"},
        {R"({"days": [{"reward": "DailyWeapon"}]})", "days[0].reward"},
        {R"({"days": [{"keys": 1}]})", "days[0].fallback"},
        {R"({"days": [{"reward": "DailyCoinsSmall", "keys": 1}]})", "days[0]"},
        {R"({"days": [{"skins": [], "fallback": "DailyCoinsSmall"}]})", "days[0].skins"},
        {R"({"days": [{"reward": "DailyCoinsSmall"}], "multiplier": {"start": 1, "end": 2}})", "multiplier.start"},
        {R"({"days": [{"reward": "DailyCoinsSmall"}], "opensFromLevel": -1})", "opensFromLevel"},
    };
    for (const Case& c : cases) {
        const auto json = nlohmann::ordered_json::parse(c.json);
        try {
            DailyRewardCalendar::Read(engine::ContentNode(json, "DailyReward.json"), catalogue);
            ADD_FAILURE() << c.json << " was read";
        } catch (const engine::ContentError& error) {
            // The path must come directly after the file name, so a field mentioned elsewhere in
            // the message does not count.
            EXPECT_NE(std::string(error.what()).find(std::string("DailyReward.json: ") + c.field), std::string::npos)
                << error.what();
        }
    }
    const DailyRewardCalendar shipped = DailyRewardCalendar::LoadDefault();
    EXPECT_EQ(shipped.DayCount(), kWeek);
    EXPECT_TRUE(shipped.Days.back().IsSkin()) << "the week ends with a skin";
}

// A whole game on one data folder, started again as often as a test likes, each start on a day.
class DailyRewardGame {
public:
    // The first call uses the game as it was built; later calls restart it and keep its save. The
    // day is set after the restart and before the first level is awaited, so the level already
    // sees the right date. The pointer belongs to this object and must not outlive it.
    LevelEndRun* Start(LocalDate today) {
        if (_started) _game.Restart();
        _started = true;
        _game.Project<GameCalendar>().SetToday(today);
        _game.WaitForFirstLevel();
        // The calendar waits for the first levels: a new player meets the fight first.
        _game.SkipToLevel(Controller(_game).Calendar().OpensFromLevel);
        return &_game;
    }
    static DailyRewardController& Controller(LevelEndRun& game) {
        return *game.Facade().GetDailyRewardScreen()->GetDailyRewardController();
    }
    // Returns false only after two full seconds without the screen, which is what the tests rely
    // on when they expect no offer.
    static bool Opens(LevelEndRun& game) {
        return game.RunUntil([&] { return game.IsOpen("DailyRewardScreen"); }, 2.0);
    }
    // Returns nothing because the ASSERT macros need a void function; a failed one leaves only
    // this helper, and the calling test goes on.
    static void Claim(LevelEndRun& game) {
        ASSERT_TRUE(game.RunUntilPressable("DailyRewardClaimButton"));
        ASSERT_TRUE(game.Press("DailyRewardClaimButton"));
    }

private:
    LevelEndRun _game{1.0};
    bool _started = false;
};

TEST(DailyRewardTest, OpensWhenAClaimIsDueAndWalksTheCalendarDayByDay) {
    DailyRewardGame folder;
    {
        LevelEndRun* game = folder.Start(Day(0));
        ASSERT_TRUE(DailyRewardGame::Opens(*game));
        // Read after the screen opens and before the claim, so the difference is the claim alone.
        const double coins = game->Save().GetCurrency(CurrencyType::Soft);
        DailyRewardGame::Claim(*game);
        EXPECT_EQ(game->Save().GetCurrency(CurrencyType::Soft), coins + 250) << "day 1 pays its coins at once";
        EXPECT_EQ(game->Save().Data().DailyRewardLastClaim, "2026-03-02");
        EXPECT_EQ(game->Save().Data().DailyRewardStreak, 1);
        EXPECT_EQ(DesignEvents(game->Recorder("game_analytics"), "DailyRewardClaim:Day1:Soft:250"), 1);
        EXPECT_TRUE(game->Press("DailyRewardContinueButton"));
        EXPECT_TRUE(game->RunUntil([&] { return !game->IsOpen("DailyRewardScreen"); }, 2.0));
        // The next level of the same day offers nothing.
        game->SkipToLevel(game->Save().OverallLevel() + 1);
        EXPECT_FALSE(DailyRewardGame::Opens(*game));
    }
    {
        LevelEndRun* game = folder.Start(Day(0));
        EXPECT_FALSE(DailyRewardGame::Opens(*game)) << "a second start on the same day claims nothing";
    }
    {
        LevelEndRun* game = folder.Start(Day(1));
        ASSERT_TRUE(DailyRewardGame::Opens(*game));
        const double blocks = game->Save().GetCurrency(CurrencyType::Hard);
        DailyRewardGame::Claim(*game);
        EXPECT_EQ(game->Save().GetCurrency(CurrencyType::Hard), blocks + 50) << "day 2 pays blocks";
        EXPECT_EQ(game->Save().Data().DailyRewardStreak, 2);
    }
    {
        // The last claim was on Day(1), so Day(0) now lies before it and nothing is due.
        LevelEndRun* game = folder.Start(Day(0));
        EXPECT_FALSE(DailyRewardGame::Opens(*game)) << "the clock set back to a day already paid";
    }
    {
        // Day(2) went by without a claim, so the streak of 2 is dropped and this claim counts as 1
        // again.
        LevelEndRun* game = folder.Start(Day(3));
        ASSERT_TRUE(DailyRewardGame::Opens(*game));
        DailyRewardGame::Claim(*game);
        EXPECT_EQ(game->Save().Data().DailyRewardStreak, 1) << "a missed day starts the calendar over";
        EXPECT_EQ(game->Save().Data().DailyRewardLastClaim, "2026-03-05");
    }
}

TEST(DailyRewardTest, TheVideoBringsTheClaimToTheMultiplierOnTheButton) {
    DailyRewardGame folder;
    LevelEndRun* game = folder.Start(Day(0));
    ASSERT_TRUE(DailyRewardGame::Opens(*game));
    ASSERT_TRUE(game->RunUntilRewardedReady());
    // Read before the claim, so the final check covers both the claim and what the video adds.
    const double before = game->Save().GetCurrency(CurrencyType::Soft);
    DailyRewardGame::Claim(*game);
    const DailyRewardController& controller = DailyRewardGame::Controller(*game);
    const double base = controller.LastBase();
    ASSERT_GT(base, 0.0);

    // Press while the button shows x3.
    const RewardButtonTimer& timer =
        *game->Facade().GetDailyRewardScreen()->GetEntity().GetComponentInChildren<RewardButtonTimer>(true);
    // The text on the button changes with time, so the test waits for the moment it shows x3; the
    // text may also be unset, hence the first check.
    ASSERT_TRUE(game->RunUntil([&] { return timer.UiText && timer.UiText->Value == "x3"; }, 5.0));
    // Copied before the press, since the button's text can change afterwards.
    const std::string shown = timer.UiText->Value;
    ASSERT_TRUE(game->Press("DailyRewardMultiplyButton"));
    ASSERT_TRUE(game->RunUntil([&] { return controller.LastExtra() > 0.0; }, 60.0)) << "the video never paid";
    EXPECT_EQ(shown, "x3");
    // The video pays only the difference: for day 1's 250 coins at x3 the extra is 500, which
    // brings the whole claim to 750.
    EXPECT_EQ(base + controller.LastExtra(), base * 3) << "the claim comes to the multiplier that was shown";
    EXPECT_EQ(game->Save().GetCurrency(CurrencyType::Soft), before + base * 3);
    EXPECT_EQ(AdEvents(game->Recorder("game_analytics"), "reward_received", "REWARDED_Daily_MultiplyCoins"), 1);
    // Once the video has paid, the way on is open and the multiply button takes no second press.
    EXPECT_TRUE(game->RunUntilPressable("DailyRewardContinueButton"));
    EXPECT_FALSE(game->CanPress("DailyRewardMultiplyButton")) << "one video per claim";
}

}  // namespace
}  // namespace game::testing_progression
