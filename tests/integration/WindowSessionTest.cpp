/*
 * Runs the autoplay bot in a session whose frame clock is moved by hand, so minutes of window play
 * need no real waiting. The fixture owns the clock and the data folder, and its play loop advances
 * the clock by one frame interval before each step. One test compares the game's time and frame
 * count with that clock at several rates; the other plays until a rewarded ad has been watched and
 * closed, then inspects the recorded service events.
 */
#include "engine/core/FrameClock.h"
#include "game/bot/AutoplayBot.h"
#include "game/session/GameSession.h"
#include "game/services/vexaro/VexaroContext.h"
#include "tests/engine/content/TempContentFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace game {
namespace {

using TempFolder = testing_support::TempContentFolder;

// The wall clock of a window, moved by the test one frame at a time.
class FakeFrameClock : public engine::FrameClock {
public:
    // Time stands still between the test's own changes, so repeated reads within a frame agree.
    double Now() const override { return now; }
    double now = 0.0;
};

// The bot plays as in a window: frames come from a clock at a fixed rate, the consent dialog and
// the ads are on screen and answered through their buttons.
class WindowSessionTest : public ::testing::TestWithParam<double> {
protected:
    SessionOptions Options() {
        SessionOptions options;
        options.autoplay = true;
        options.seed = 1;
        options.dataDir = _data.Path();
        // The session gets a pointer to the fixture's clock, which outlives it because each
        // session is a local of the test body.
        options.frameClock = &clock;
        options.playerScreens = true;
        return options;
    }
    // Frames at the rate until the wall clock has run the seconds (or the condition holds).
    void Play(GameSession& session, double framesPerSecond, double seconds, const std::function<bool()>& done = {}) {
        // The small margin keeps the rounding of summed intervals from adding a frame: 20 seconds
        // at 30 frames a second is 600 steps. An empty condition counts as never met.
        for (const double end = clock.now + seconds; clock.now < end - 1e-9 && !(done && done());) {
            clock.now += 1.0 / framesPerSecond;
            session.Step();
        }
    }
    const std::vector<std::string>& Pressed(GameSession& session) {
        // The bot is used unchecked, so call this only after Boot.
        return session.GetWorld().FindFirstOfType<AutoplayBot>()->PressedButtons();
    }

    TempFolder _data;
    FakeFrameClock clock;
};

TEST_P(WindowSessionTest, RealTimeFollowsTheWallClockAtThisFrameRate) {
    GameSession session(Options());
    session.Boot();
    const double start = clock.now;
    Play(session, GetParam(), 20.0);
    const double wall = clock.now - start;
    // Two percent of 20 seconds allows a drift of 0.4 seconds.
    EXPECT_NEAR(session.GetWorld().GetTime().RealTime(), wall, 0.02 * wall);
    // At 20 frames a second this expects about 400 frames, give or take two.
    EXPECT_NEAR(static_cast<double>(session.GetWorld().GetTime().FrameCount()), wall * GetParam(), 2.0);
    const std::vector<std::string>& pressed = Pressed(session);
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), "ConsentAcceptButton"), pressed.end())
        << "the bot answers the consent dialog on the screen";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WindowSessionTest, ::testing::Values(20.0, 30.0, 60.0),
                         [](const auto& info) { return "Fps" + std::to_string(static_cast<int>(info.param)); });

// Runs once, outside the rate parameters, so GetParam must not be used here.
TEST_F(WindowSessionTest, TheBotWatchesARewardedAdToItsEndAndClosesIt) {
    GameSession session(Options());
    session.Boot();
    const EventRecorder& ads = VexaroContext::Current()->Recorder("ad_mediation");
    // Waits for both events, since stopping at the reward alone could leave the ad still open.
    Play(session, 30.0, 240.0, [&] { return !ads.EventsNamed("reward").empty() && !ads.EventsNamed("hidden").empty(); });
    ASSERT_FALSE(ads.EventsNamed("reward").empty()) << "no rewarded ad was watched in four minutes";
    const auto hidden = ads.EventsNamed("hidden");
    ASSERT_FALSE(hidden.empty());
    EXPECT_FALSE(hidden.front()["closed_early"].get<bool>());
    const std::vector<std::string>& pressed = Pressed(session);
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), AutoplayBot::kAdCloseButton), pressed.end());
    for (const char* sdk : {"game_analytics", "app_analytics"}) {
        const auto& events = VexaroContext::Current()->Recorder(sdk).Events();
        const bool late = std::any_of(events.begin(), events.end(), [](const auto& event) {
            // An event without a time reads as 0 and does not count as late.
            return event.contains("before_start") && event.value("time", 0.0) > 5.0;
        });
        EXPECT_FALSE(late) << sdk << " still had events before its start well after the consent";
    }
}

}  // namespace
}  // namespace game
