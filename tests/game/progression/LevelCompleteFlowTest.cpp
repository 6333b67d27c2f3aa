/*
 * Wins levels in headless runs of the whole game and checks what the player is paid, which buttons
 * come up and when, and what the recorded SDKs receive. Each test builds its own run, whose
 * constructor argument is the ad fill rate: 0.0 for play without videos, 1.0 where a video has to
 * be watched. Currency added between the level's start and the last enemy's death stands for what
 * the level earned, so that order matters. Buttons are pressed by name through the UI, and waits
 * step the game itself, so durations are in game time.
 */
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/progression/completion/BarPointer.h"
#include "game/progression/completion/LevelCompleteRewards.h"
#include "game/progression/completion/PopupRewardScreen.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

namespace game::testing_progression {
namespace {

constexpr double kFrame = LevelEndRun::kFrame;
// Serves as the ad placement in ad events and, with "_Request" appended, as the name of the design
// event for asking for the video.
constexpr const char* kMultiplyCoins = "REWARDED_LevelComplete_MultiplyCoins";
// From the last death to the payout's buttons: the win sequence, the screen's fade, the skin
// progression's bar (a new game has a skin to earn), the panel.
constexpr double kToMultiplyButton = 2.0 + 0.65 + 0.15 + SkinProgression::kFillSeconds + 1.0;

// These accessors look the object up again on each call, so a test can use them after a level load
// without holding an old reference. The facade and its screen have to exist by then, which is why
// tests call WaitForFirstLevel before them.
LevelCompleteScreen& Screen(LevelEndRun& game) { return *game.Facade().GetLevelCompleteScreen(); }
LevelCompleteRewards& Rewards(LevelEndRun& game) { return *Screen(game).GetLevelCompleteRewards(); }
BarPointer& Pointer(LevelEndRun& game) { return game.InScene<BarPointer>(); }
double Coins(LevelEndRun& game) { return game.Save().GetCurrency(CurrencyType::Soft); }
double Blocks(LevelEndRun& game) { return game.Save().GetCurrency(CurrencyType::Hard); }
// Walks the scene's entities and returns the first with this name, inactive ones included, since
// tests ask it for hidden icons and rows. A missing name throws and so fails the test with that
// name in the message.
engine::Entity& Named(LevelEndRun& game, const char* name) {
    for (const auto& entity : game.Facade().GetScene().Entities()) {
        if (entity->Name() == name) return *entity;
    }
    throw std::runtime_error(std::string("no entity ") + name);
}

// Collects the screen's progress messages while it lives.
class ScreenLog {
public:
    // The sink keeps a pointer to this object, so the destructor has to remove it; a sink left
    // behind would write into a vector that is gone. The prefix keeps other log messages out of
    // the exact comparison of lines.
    ScreenLog() {
        _sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
            if (text.starts_with("LevelCompleteScreen_")) lines.emplace_back(text);
        });
    }
    ~ScreenLog() { engine::Log::RemoveSink(_sink); }
    std::vector<std::string> lines;

private:
    int _sink = 0;
};

// The fill rate of 0.0 is part of the check: the first level has to multiply its coins with no ad
// to be had.
TEST(LevelCompleteFlowTest, TheFirstLevelPaysItsCoinsTimesTheMultiplierAtOnceAndLoadsTheSecond) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    game.StartLevel();
    // A new game starts with no coins, so these 50 are both the level's earnings and the whole
    // balance. With a multiplier of 3 the claim would show 150 and leave 150.
    game.Save().AddCurrency(CurrencyType::Soft, 50);
    game.KillAllEnemies();
    ASSERT_EQ(game.CurrentState(), GameState::LevelComplete);
    const double won = game.Now();

    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton"));
    // The constant adds up to 3.8 seconds plus the bar's fill time. The game moves in whole
    // frames, so a few frames of slack are allowed over the chain of stages.
    EXPECT_NEAR(game.Now() - won, kToMultiplyButton, 3 * kFrame);
    EXPECT_FALSE(Named(game, "MultiplyAdIcon").ActiveSelf()) << "no video on the first level";
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "NextLevelCoinsText", true)->Value, "50");
    // Here running out of time is the expected result. From the second level on this button
    // follows after 2.5 seconds, so a wait of 4 is long enough to show that it stays away.
    EXPECT_FALSE(game.RunUntilPressable("NextLevelButton", 4.0)) << "the multiply button is the only way on";

    // No frame runs between this reading and the press below, so the moving pointer cannot change
    // the multiplier that the texts and the payment are compared with.
    const int multiplier = Pointer(game).Multiplier();
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "MultiplyCoinsText")->Value, fmt::format("{}", 50 * multiplier))
        << "the claim shows the total it leaves the player with";
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "CollectedRowText", true)->Value, "50");
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "MultiplyBadgeText", true)->Value, fmt::format("x{}", multiplier));
    ASSERT_TRUE(game.Press("MultiplyButton"));
    EXPECT_EQ(Rewards(game).RewardButtonMultiplier(), multiplier);
    EXPECT_EQ(Coins(game), 50.0 * multiplier) << "paid on the press";
    EXPECT_FALSE(Pointer(game).IsAnimPlaying());
    // No request and no reward name: the coins came without going through the rewarded video.
    EXPECT_EQ(DesignEvents(game.Recorder("game_analytics"), std::string(kMultiplyCoins) + "_Request"), 0);
    EXPECT_TRUE(RewardNames(game.Recorder("app_metrics")).empty());
    EXPECT_FALSE(game.CanPress("MultiplyButton")) << "a second press pays nothing more";

    const double pressed = game.Now();
    // The first level's load raised this event once, so a count of 2 marks the start of the next
    // load.
    ASSERT_TRUE(game.RunUntil([&] { return game.road->Count(EventName::LevelLoadingStart) == 2; }));
    EXPECT_NEAR(game.Now() - pressed, 1.0, 2 * kFrame) << "the buttons leave first";
    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_EQ(game.Save().OverallLevel(), 1);
    EXPECT_EQ(game.Loader().LoadedLevel()->Name(), "Tutorial_02");
    EXPECT_FALSE(game.IsOpen("LevelCompleteScreen")) << "it must not cover the next main menu";
    game.Run(1.0);
    // Throws if the touch does not reach Gameplay, as it would with a screen still lying over the
    // play area.
    game.StartLevel();
    EXPECT_EQ(game.CurrentState(), GameState::Gameplay) << "the second level starts with a touch";
}

TEST(LevelCompleteFlowTest, EveryLoadedLevelIsWatchedAndOneWithoutEnemiesIsWonAsItStarts) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    EXPECT_GT(game.Controller().EnemyCount(), 0) << "the first level has its enemies";
    // A second controller beside the loaded level's own, on an entity with no enemies below it, so
    // its count is 0 from the start.
    engine::Entity& empty = game.Facade().GetScene().CreateEntity("EmptyLevel", game.Loader().ContentParent());
    const LevelCompleteController& controller = empty.AddComponent<LevelCompleteController>();
    EXPECT_EQ(controller.EnemyCount(), 0);

    // Taps directly because StartLevel throws unless the state after the touch is Gameplay, and
    // here the same touch already ends in LevelComplete.
    ASSERT_TRUE(ScreenQuery::TapPlayArea(game.Ui()));
    EXPECT_EQ(game.CurrentState(), GameState::LevelComplete) << "won on the level's start";
    EXPECT_EQ(game.road->Count(EventName::CompletedLevels), 1);
    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton"));
}

TEST(LevelCompleteFlowTest, FromTheSecondLevelOnTheMultiplierIsAVideoAndTheNextLevelButtonFollows) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    // This is the second load of the run, so the win at the end is awaited as load 3. Skipping
    // raises the saved level without counting as a completed one.
    game.SkipToLevel(1);
    ASSERT_TRUE(game.RunUntilRewardedReady());
    game.StartLevel();
    // Read before the 40 are added, so the checks hold whatever the balance was before.
    const double start = Coins(game);
    game.Save().AddCurrency(CurrencyType::Soft, 40);
    game.KillAllEnemies();

    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton"));
    EXPECT_TRUE(Named(game, "MultiplyAdIcon").ActiveSelf());
    const double shown = game.Now();
    ASSERT_TRUE(game.RunUntilPressable("NextLevelButton", 4.0));
    EXPECT_NEAR(game.Now() - shown, 2.5, 3 * kFrame);

    const int multiplier = Pointer(game).Multiplier();
    ASSERT_TRUE(game.Press("MultiplyButton"));
    EXPECT_EQ(Coins(game), start + 40) << "nothing before the video has been watched";
    EXPECT_EQ(AdEvents(game.Recorder("game_analytics"), "show", kMultiplyCoins), 1);
    // The 40 are already in the balance, so the video adds only the rest: with a multiplier of 3
    // it brings 80 more, for start + 120 in all.
    ASSERT_TRUE(game.RunUntil([&] { return Coins(game) > start + 40; }, 30.0));
    EXPECT_EQ(Coins(game), start + 40.0 * multiplier) << "the multiplier of the press, whatever the pointer did since";
    EXPECT_EQ(RewardNames(game.Recorder("app_metrics")), (std::vector<std::string>{"LevelCompleteMultiplyCoins"}));
    EXPECT_EQ(AdEvents(game.Recorder("game_analytics"), "reward_received", kMultiplyCoins), 1);

    ASSERT_TRUE(game.RunUntilLoads(3));
    EXPECT_EQ(game.Save().OverallLevel(), 2);
    EXPECT_EQ(game.road->Count(EventName::CompletedLevels), 1);
}

TEST(LevelCompleteFlowTest, ASkinPickedUpThenTheBlocksOfferThenTheSkinProgression) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    // The list counts levels from 1 while OverallLevel counts from 0: the first level is 1 here,
    // and the run that skips to OverallLevel 1 uses 2.
    Screen(game).LevelsWithMultiplyBlocksOffer = {1};
    ASSERT_TRUE(game.RunUntilRewardedReady());
    game.StartLevel();
    Screen(game).PickUpSkin(3, SkinType::Weapon, "Skins/Weapons/SpikedMace");
    game.Save().AddCurrency(CurrencyType::Hard, 30);
    // Created just before the win, so it holds the messages of this level end alone.
    ScreenLog log;
    game.KillAllEnemies();

    PopupRewardScreen& popup = *Screen(game).GetPopupRewardScreen();
    ASSERT_TRUE(game.RunUntil([&] { return popup.IsShown(); }));
    EXPECT_FALSE(Named(game, "LevelCompleteRewardPopupAmountRow").ActiveSelf()) << "a skin has no amount";
    ASSERT_TRUE(game.RunUntilPressable("ClaimButton"));
    EXPECT_FALSE(game.CanPress("MultiplyButton"));
    ASSERT_TRUE(game.Press("ClaimButton"));
    // The skin is granted after the video, not on the press, hence the long wait for the saved
    // weapon to become the one picked up.
    ASSERT_TRUE(game.RunUntil([&] { return game.Save().Data().CurrentWeaponID == 3; }, 30.0));
    EXPECT_EQ(RewardNames(game.Recorder("app_metrics")), (std::vector<std::string>{"FreeWeapon"}));

    // The same popup object serves both offers; the amount row, hidden for the skin and shown for
    // blocks, tells them apart.
    ASSERT_TRUE(game.RunUntil([&] { return popup.IsShown(); }, 1.0)) << "the blocks offer follows at once";
    EXPECT_TRUE(Named(game, "LevelCompleteRewardPopupAmountRow").ActiveSelf());
    EXPECT_EQ(engine::UiQuery::FindText(game.World(), "LevelCompleteRewardPopupAmountText")->Value, "30");
    EXPECT_EQ(popup.BlocksAmount(), 30.0);
    ASSERT_TRUE(game.RunUntilPressable("NoThanksButton"));
    ASSERT_TRUE(game.Press("NoThanksButton"));
    EXPECT_FALSE(popup.IsShown());

    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton", 3.0)) << "then the payout, after the skin progression";
    EXPECT_EQ(Blocks(game), 30.0) << "turned down: no blocks";
    // The screen opens anew for each step: the skin offer, the blocks offer, then the payout
    // sequence. A repeated or skipped offer would change this list.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"LevelCompleteScreen_Open", "LevelCompleteScreen_PopupRewardScreen.Show",
                                                   "LevelCompleteScreen_Open", "LevelCompleteScreen_PopupRewardScreen.Show",
                                                   "LevelCompleteScreen_Open", "LevelCompleteScreen_OpenSequence"}));

    // A skin tried on but left in the level is not offered after the next one.
    Screen(game).PickUpSkin(4, SkinType::Weapon, "Skins/Weapons/Katana");
    // Still the first level, so the press pays without a video and leads straight to the next
    // load, which has to clear both offer flags.
    ASSERT_TRUE(game.Press("MultiplyButton"));
    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_FALSE(Screen(game).IsSkinPickedUp);
    EXPECT_FALSE(Screen(game).IsOfferBlocks);
}

TEST(LevelCompleteFlowTest, WithoutAdsTheOffersWaitAndTheWayOnStillWorks) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    // On the first level the multiplier would pay without a video, so the run moves to the second,
    // where it needs one.
    game.SkipToLevel(1);
    Screen(game).LevelsWithMultiplyBlocksOffer = {2};
    game.StartLevel();
    game.Save().AddCurrency(CurrencyType::Soft, 40);
    game.Save().AddCurrency(CurrencyType::Hard, 10);
    // Taken after the 40 were added, so an unchanged balance means that the level's coins are kept
    // and nothing is multiplied.
    const double coins = Coins(game);
    game.KillAllEnemies();

    PopupRewardScreen& popup = *Screen(game).GetPopupRewardScreen();
    ASSERT_TRUE(game.RunUntilPressable("NoThanksButton"));
    ASSERT_TRUE(game.Press("ClaimButton"));
    // Gives a reward or a closing popup time to show up; blocks still at 10 and an open popup
    // prove that neither happened.
    game.Run(6.0);
    EXPECT_TRUE(popup.IsShown()) << "no video: the offer stays";
    EXPECT_EQ(Blocks(game), 10.0);
    ASSERT_TRUE(game.Press("NoThanksButton"));

    ASSERT_TRUE(game.RunUntilPressable("NextLevelButton"));
    ASSERT_TRUE(game.Press("MultiplyButton"));
    game.Run(6.0);
    EXPECT_EQ(Coins(game), coins);
    EXPECT_TRUE(game.IsOpen("LevelCompleteScreen"));
    EXPECT_EQ(game.Save().OverallLevel(), 1);
    EXPECT_EQ(DesignEvents(game.Recorder("game_analytics"), std::string(kMultiplyCoins) + "_Request"), 1)
        << "asked for, never shown";
    EXPECT_EQ(AdEvents(game.Recorder("game_analytics"), "show", kMultiplyCoins), 0);

    // The failed request must not block this button: it still leads to load 3, after the first
    // level and the skipped-to one.
    ASSERT_TRUE(game.Press("NextLevelButton"));
    ASSERT_TRUE(game.RunUntilLoads(3));
    EXPECT_EQ(game.Save().OverallLevel(), 2);
    EXPECT_EQ(Coins(game), coins) << "going on keeps the coins of the level, nothing more";
    EXPECT_TRUE(RewardNames(game.Recorder("app_metrics")).empty());
}

}  // namespace
}  // namespace game::testing_progression
