/*
 * Lets the hero die in headless runs and checks the two ways out of the failed level. A rejection,
 * by button or by the countdown running out, loads the same level again; a revive, paid for with a
 * video, goes on in the level as it stands. The tests tell them apart by counting load events and
 * comparing the loaded level's pointer. Runs with a fill rate of 0.0 have no video to offer, those
 * with 1.0 wait until one is ready before the level starts.
 */
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/progression/completion/LevelCompleteController.h"
#include "game/ui/screens/LevelFailedScreen.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace game::testing_progression {
namespace {

constexpr double kFrame = LevelEndRun::kFrame;

LevelFailedScreen& Screen(LevelEndRun& game) { return *game.Facade().GetLevelFailedScreen(); }

TEST(LevelFailedFlowTest, LeftAloneTheScreenRejectsAfterFiveSecondsAndTheSameLevelLoadsAgain) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    game.StartLevel();
    // Kept to compare addresses after the reload; it is not dereferenced again.
    engine::Entity* level = game.Loader().LoadedLevel();
    game.KillHero();
    const double opened = game.Now();

    game.Run(0.5);
    EXPECT_TRUE(game.IsOpen("LevelFailedScreen"));
    EXPECT_FALSE(game.IsOpen("ConstantScreen")) << "the currency bar goes";
    EXPECT_TRUE(game.CanPress("ReviveButton"));
    EXPECT_FALSE(game.CanPress("RejectButton"));
    ASSERT_TRUE(game.RunUntilPressable("RejectButton", 4.0));
    // Rejecting becomes possible 3 seconds into the 5 second countdown, so the timer shows the 2
    // that are left.
    EXPECT_NEAR(game.Now() - opened, 3.0, 3 * kFrame);
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "TimerText")->Value, "2");

    // The press itself goes through, but without a video the offer stays and the countdown runs
    // on, still ending 5 seconds after the death.
    ASSERT_TRUE(game.Press("ReviveButton")) << "no video: nothing happens";
    EXPECT_TRUE(Screen(game).IsOffering());
    ASSERT_TRUE(game.RunUntil([&] { return game.road->Count(EventName::LevelLoadingStart) == 2; }, 4.0));
    EXPECT_NEAR(game.Now() - opened, 5.0, 3 * kFrame);
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "TimerText", true)->Value, "0");

    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_EQ(game.road->Count(EventName::Reset), 1);
    // Counted again once the load is done: a countdown that kept rejecting at zero would have
    // raised more starts in the meantime.
    EXPECT_EQ(game.road->Count(EventName::LevelLoadingStart), 2) << "one reload, not one per frame";
    EXPECT_EQ(game.Save().OverallLevel(), 0);
    EXPECT_EQ(game.Loader().LoadedLevel()->Name(), "Tutorial_01");
    EXPECT_NE(game.Loader().LoadedLevel(), level) << "loaded again from its start";
    EXPECT_EQ(game.CurrentState(), GameState::MainMenu);
    game.Run(1.0);
    EXPECT_FALSE(game.IsOpen("LevelFailedScreen"));
    EXPECT_TRUE(game.IsOpen("ConstantScreen"));
}

TEST(LevelFailedFlowTest, TheRejectButtonReloadsTheLevelOnce) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    game.StartLevel();
    game.KillHero();
    ASSERT_TRUE(game.RunUntilPressable("RejectButton", 4.0));
    ASSERT_TRUE(game.Press("RejectButton"));
    EXPECT_FALSE(Screen(game).IsOffering());
    // The button came up about 3 seconds after the death, so this run passes the 5 second mark at
    // which the countdown would have rejected by itself.
    game.Run(3.0);
    EXPECT_EQ(game.road->Count(EventName::LevelLoadingStart), 2) << "the countdown does not reject again";
    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_EQ(game.Save().OverallLevel(), 0);
    EXPECT_EQ(game.Loader().LoadedLevel()->Name(), "Tutorial_01");
}

TEST(LevelFailedFlowTest, AReviveKeepsTheLevelRefillsHealthAndSendsNoSecondStart) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    ASSERT_TRUE(game.RunUntilRewardedReady());
    game.StartLevel();
    engine::Entity* level = game.Loader().LoadedLevel();
    const double firstStartCoins = game.Save().GetCurrency(CurrencyType::Soft);
    game.Save().AddCurrency(CurrencyType::Soft, 30);
    ASSERT_NE(game.Hero(), nullptr);
    // Health is at half before the fatal hit, so the later comparison with MaxHealth shows a full
    // refill and not a return to the health before it.
    game.Hero()->ApplyDamage(game.Hero()->MaxHealth() * 0.5f);
    game.KillHero();
    ASSERT_EQ(game.CurrentState(), GameState::LevelFailed);
    // Both counts are taken after the death, so any difference later comes from the revive.
    const int starts = game.road->Count(EventName::LevelStart);
    const int loads = game.road->Count(EventName::LevelLoadingStart);

    ASSERT_TRUE(game.RunUntilPressable("ReviveButton", 1.0));
    ASSERT_TRUE(game.Press("ReviveButton"));
    // The video lasts longer than the countdown: the countdown waits for it.
    ASSERT_TRUE(game.RunUntil([&] { return game.CurrentState() == GameState::Gameplay; }, 30.0));
    EXPECT_EQ(game.road->Count(EventName::LevelLoadingStart), loads) << "no reload";
    EXPECT_EQ(game.Loader().LoadedLevel(), level) << "the same level goes on";
    EXPECT_EQ(game.Save().OverallLevel(), 0);
    EXPECT_EQ(game.road->Count(EventName::LevelStart), starts + 1) << "enemies and hero start again";
    EXPECT_EQ(game.Hero()->CurrentHealth(), game.Hero()->MaxHealth());
    // LevelStart was raised a second time for the enemies and the hero, yet analytics must still
    // see one attempt, with one start and one fail.
    EXPECT_EQ(ProgressionEvents(game.Recorder("game_analytics"), "Start"), 1);
    EXPECT_EQ(ProgressionEvents(game.Recorder("game_analytics"), "Fail"), 1);
    EXPECT_EQ(RewardNames(game.Recorder("app_metrics")), (std::vector<std::string>{"Revive"}));
    EXPECT_EQ(AdEvents(game.Recorder("game_analytics"), "reward_received", "REWARDED_Revive"), 1);
    game.Run(0.5);
    EXPECT_FALSE(game.IsOpen("LevelFailedScreen"));
    EXPECT_TRUE(game.IsOpen("GameplayScreen"));
    EXPECT_TRUE(game.IsOpen("ConstantScreen"));
    // Longer than the whole 5 second countdown, so one that was merely paused for the video would
    // run out here and reload the level.
    game.Run(6.0);
    EXPECT_EQ(game.road->Count(EventName::LevelLoadingStart), loads) << "the stopped countdown rejects nothing";

    // The coins of the level still count from its first start, not from the revive.
    game.Save().AddCurrency(CurrencyType::Soft, 20);
    game.KillAllEnemies();
    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton"));
    // 30 coins before the death and 20 after the revive make at least 50. Counting from the revive
    // would show 20 on the screen.
    const double earned = game.Save().GetCurrency(CurrencyType::Soft) - firstStartCoins;
    EXPECT_GE(earned, 50.0);
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "NextLevelCoinsText")->Value, fmt::format("{}", earned));
}

TEST(LevelFailedFlowTest, TheLastEnemyDyingAfterTheHeroLeavesTheFailureStandingUntilARevive) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    ASSERT_TRUE(game.RunUntilRewardedReady());
    game.StartLevel();
    game.KillHero();
    // The deaths are counted while the level is already failed. They must not turn the failure
    // into a win, but the count stays and decides what happens after the revive.
    game.KillAllEnemies();
    EXPECT_EQ(game.road->Count(EventName::LevelComplete), 0);
    // Stays below the 5 seconds of the countdown; a longer run would reject and reload the level
    // before the revive is pressed.
    game.Run(3.0);
    EXPECT_FALSE(game.IsOpen("LevelCompleteScreen"));
    EXPECT_TRUE(game.IsOpen("LevelFailedScreen"));

    ASSERT_TRUE(game.Press("ReviveButton"));
    // Nothing dies after the revive, so the win has to come from the return to play finding all
    // enemies already counted as dead.
    ASSERT_TRUE(game.RunUntil([&] { return game.road->Count(EventName::LevelComplete) == 1; }, 30.0))
        << "back in play, the level has no enemy left: it is won";
    EXPECT_EQ(game.road->Count(EventName::CompletedLevels), 1);
    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton"));
}

}  // namespace
}  // namespace game::testing_progression
