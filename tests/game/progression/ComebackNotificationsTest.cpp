#include "engine/core/World.h"
#include "game/base/GameState.h"
#include "game/core/GameStateManager.h"
#include "game/progression/comeback/ComebackNotifications.h"
#include "game/progression/meta/MetaManager.h"
#include "game/services/core/DateTimeText.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/session/GameSession.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

using namespace std::chrono;

class ComebackNotificationsTest : public testing::Test {
protected:
    void Start() {
        SessionOptions options;
        options.headless = true;
        options.dataDir = _data.Path();
        _session = std::make_unique<GameSession>(options);
        _session->Boot();
        // 22:30 on 7 March 2026, local time.
        Context().Clock().SetFixed(LocalDateTime(local_days(2026y / March / 7) + hours(22) + minutes(30)));
        for (int frame = 0; frame < 3600 && !InMainMenu(); ++frame) _session->Step();
        ASSERT_TRUE(InMainMenu());
    }
    bool InMainMenu() {
        auto* state = World().FindFirstOfType<GameStateManager>(true);
        return state && state->CurrentGameState() == GameState::MainMenu;
    }
    engine::World& World() { return _session->GetWorld(); }
    VexaroContext& Context() { return *VexaroContext::Current(); }
    const std::vector<LocalNotification>& Pending() { return Context().Notifications().Pending(); }
    size_t Recorded(const char* event) { return Context().Recorder("notifications").EventsNamed(event).size(); }

    testing_support::TempContentFolder _data;
    std::unique_ptr<GameSession> _session;
};

TEST_F(ComebackNotificationsTest, ScheduledWhenTheGameGoesAwayAndCancelledWhenItComesBack) {
    Start();
    EXPECT_EQ(Recorded("cancel_all"), 1u) << "a start cancels what the last run left";
    EXPECT_TRUE(Pending().empty());

    // No coins wait in the rooms: only the daily reward calls the player back, at 9 the next morning.
    World().SetApplicationPaused(true);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].Id, ComebackNotifications::kDailyRewardId);
    EXPECT_EQ(Pending()[0].Body, "Your daily reward is ready");
    EXPECT_EQ(FormatGeneralDateTime(Pending()[0].FireAt), "3/8/2026 9:00:00 AM");

    World().SetApplicationPaused(false);
    EXPECT_TRUE(Pending().empty()) << "coming back cancels them";

    World().FindFirstOfType<MetaManager>(true)->SetAccumulatedIncome(1234.7f);
    World().Quit();
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[1].Id, ComebackNotifications::kRoomIncomeId);
    EXPECT_EQ(Pending()[1].Body, "Your rooms earned 1.2K coins");
    EXPECT_EQ(FormatGeneralDateTime(Pending()[1].FireAt), "3/8/2026 2:30:00 AM");
    EXPECT_EQ(Recorded("schedule"), 3u);

    _session.reset();
    Start();
    EXPECT_TRUE(Pending().empty()) << "the next start cancels them";
}

}  // namespace
}  // namespace game
