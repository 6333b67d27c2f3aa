/*
 * Checks the local notifications that call a player back, by pausing, resuming, quitting and
 * restarting one game under a fixed clock. Leaving schedules them, while coming back or starting
 * again cancels them. The expected times follow from the clock, so Start must run before anything
 * is scheduled.
 */
#include "game/progression/comeback/ComebackNotifications.h"
#include "game/progression/meta/MetaManager.h"
#include "game/services/core/DateTimeText.h"
#include "game/services/vexaro/VexaroContext.h"
#include "tests/support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono;

class ComebackNotificationsTest : public testing::Test {
protected:
    void Start() {
        game.BootToFirstLevel();
        // 22:30 on 7 March 2026, local time.
        Context().Clock().SetFixed(LocalDateTime(local_days(2026y / March / 7) + hours(22) + minutes(30)));
    }
    // Asks for the current context on each call, because the test shuts the game down and boots it
    // again.
    VexaroContext& Context() { return *VexaroContext::Current(); }
    const std::vector<LocalNotification>& Pending() { return Context().Notifications().Pending(); }
    size_t Recorded(const char* event) { return Context().Recorder("notifications").EventsNamed(event).size(); }

    testing_game::HeadlessGame game;
};

TEST_F(ComebackNotificationsTest, ScheduledWhenTheGameGoesAwayAndCancelledWhenItComesBack) {
    Start();
    EXPECT_EQ(Recorded("cancel_all"), 1u) << "a start cancels what the last run left";
    EXPECT_TRUE(Pending().empty());

    // No coins wait in the rooms: only the daily reward calls the player back, at 9 the next morning.
    game.World().SetApplicationPaused(true);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].Id, ComebackNotifications::kDailyRewardId);
    EXPECT_EQ(Pending()[0].Body, "Your daily reward is ready");
    // The clock stands at 22:30 on 7 March, so the next 9 in the morning falls on 8 March.
    EXPECT_EQ(FormatGeneralDateTime(Pending()[0].FireAt), "3/8/2026 9:00:00 AM");

    game.World().SetApplicationPaused(false);
    EXPECT_TRUE(Pending().empty()) << "coming back cancels them";

    game.Find<MetaManager>().SetAccumulatedIncome(1234.7f);
    game.World().Quit();
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[1].Id, ComebackNotifications::kRoomIncomeId);
    EXPECT_EQ(Pending()[1].Body, "Your rooms earned 1.2K coins");
    // Four hours after 22:30, past midnight; the clock is fixed and has not moved since the pause.
    EXPECT_EQ(FormatGeneralDateTime(Pending()[1].FireAt), "3/8/2026 2:30:00 AM");
    // One from the pause and two from quitting.
    EXPECT_EQ(Recorded("schedule"), 3u);

    game.Shutdown();
    Start();
    EXPECT_TRUE(Pending().empty()) << "the next start cancels them";
    // One again and not a running total: the records start afresh with the new start.
    EXPECT_EQ(Recorded("cancel_all"), 1u);
}

}  // namespace
}  // namespace game
