/*
 * Plays the chest screen that follows a won level by pressing its buttons, then checks the save,
 * the controller's state and the recorded analytics events. ReachTheChests brings a run to the
 * open screen with at least three keys, and OpenChests then spends keys one at a time, counting
 * the best prizes. A visit has up to three tiers of three chests, and a rewarded video pays the
 * keys for the second and the third. Game state lives in the LevelEndRun handed to each helper, so
 * the helpers keep nothing between tests. The last test needs no running game: it reads settings
 * from JSON built in place.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/prefs/Preferences.h"
#include "game/bot/AutoplayBot.h"
#include "game/progression/chests/BestPrize.h"
#include "game/progression/chests/ChestItem.h"
#include "game/progression/chests/ChestMiniGameController.h"
#include "game/progression/chests/ChestSettings.h"
#include "game/progression/rewards/RewardCatalogue.h"
#include "game/ui/currency/KeyIcons.h"
#include "game/ui/screens/ChestMiniGameScreen.h"
#include "tests/game/progression/AnalyticsReading.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing_progression {
namespace {

constexpr double kFrame = LevelEndRun::kFrame;
constexpr const char* kFreeKeys = "REWARDED_ChestsScreen_FreeKeys";

// Looks the controller up on each call, so a test that goes on to the next level asks again
// instead of holding a reference from before the load.
ChestMiniGameController& Controller(LevelEndRun& game) {
    return *game.Facade().GetChestMiniGameScreen()->GetChestMiniGameController();
}
double Coins(LevelEndRun& game) { return game.Save().GetCurrency(CurrencyType::Soft); }
double Blocks(LevelEndRun& game) { return game.Save().GetCurrency(CurrencyType::Hard); }
int Keys(LevelEndRun& game) { return game.Save().Data().KeysForChests; }
engine::Preferences& Prefs(LevelEndRun& game) { return GameSystems::Of(game.World())->Prefs(); }
std::string Chest(int number) { return "ChestItem" + std::to_string(number); }
// Counts by prefix because the ids carry more text after the kind of prize, as in
// "ChestBestPrize:Hard". The prefixes "ChestPrize:" and "ChestBestPrize:" cannot match the same
// id, so their two counts add up without counting a prize twice.
int DesignEventsStartingWith(LevelEndRun& game, const std::string& prefix) {
    int count = 0;
    for (const auto& event : game.Recorder("game_analytics").EventsNamed("design")) {
        count += event.value("id", "").starts_with(prefix);
    }
    return count;
}
// The save keeps the weapon in use apart from the skin in use, so an id means something only
// together with its type. Any type but Weapon is compared with CurrentSkinID.
bool SkinInUse(LevelEndRun& game, int id, SkinType type) {
    const GameSaveData& data = game.Save().Data();
    return (type == SkinType::Weapon ? data.CurrentWeaponID : data.CurrentSkinID) == id;
}

// Wins a level with three keys held and waits for the chest screen.
void ReachTheChests(LevelEndRun& game) {
    while (game.Save().GetKeysCount() < 3) game.Save().IncreaseKeysCount();
    game.StartLevel();
    game.KillAllEnemies();
    const double won = game.Now();
    // Throws instead of using ASSERT, which would only return from this helper and let the test go
    // on without the screen.
    if (!game.RunUntil([&] { return game.IsOpen("ChestMiniGameScreen"); })) throw std::runtime_error("no chest screen");
    // The wait is measured from the moment the enemies are dead; three frames of slack allow for
    // time that moves in whole frames.
    EXPECT_NEAR(game.Now() - won, 2.65, 3 * kFrame);
    // The chests come before the level complete screen, which the tests below expect only once the
    // chest screen is left.
    EXPECT_FALSE(game.IsOpen("LevelCompleteScreen"));
    if (!game.RunUntilPressable("ChestItem1")) throw std::runtime_error("the chests take no taps");
}

// Opens the next closed chests, one key each; returns the number of best prizes among them.
int OpenChests(LevelEndRun& game, int first, int count) {
    // Counts changes of the controller's best prize flag around each press, so a flag that was
    // already set adds nothing. Numbers start at 1: first 4 and count 3 press ChestItem4 to
    // ChestItem6. The caller must hold at least count keys, or the check of one key per chest
    // fails.
    int best = 0;
    for (int number = first; number < first + count; ++number) {
        const bool before = Controller(game).IsBestPrizeUnlock();
        const int keys = Keys(game);
        EXPECT_TRUE(game.Press(Chest(number).c_str())) << Chest(number);
        EXPECT_EQ(Keys(game), keys - 1) << "one key per chest";
        best += Controller(game).IsBestPrizeUnlock() != before;
        // Gives the game a moment to act on the tap before the next chest is pressed.
        game.Run(0.2);
    }
    return best;
}

TEST(ChestMiniGameTest, TheFirstVisitPaysAPrizePerKeyAndTheSkinBestPrizeByTheThirdChest) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    ReachTheChests(game);
    const BestPrize& prize = *Controller(game).GetBestPrize();
    ASSERT_TRUE(prize.AwardIsSkin()) << "a new game has locked skins";
    // Taken before any chest is opened, so the skin that was on show can be compared with the one
    // worn afterwards.
    const auto [id, type] = prize.GetBestSkinPrize();
    EXPECT_FALSE(SkinInUse(game, id, type));
    const double coins = Coins(game);
    const double blocks = Blocks(game);

    // Which of the three chests holds the best prize is left open; only the total of one is fixed.
    EXPECT_EQ(OpenChests(game, 1, 3), 1) << "the best prize once, by the third chest";
    EXPECT_TRUE(SkinInUse(game, id, type)) << "the won skin is worn at once";
    EXPECT_EQ(Prefs(game).GetInt(ChestMiniGameController::kHasFirstBestPrizeAwardedKey), 1);
    const int ordinary = DesignEventsStartingWith(game, "ChestPrize:");
    EXPECT_EQ(ordinary + DesignEventsStartingWith(game, "ChestBestPrize:"), 3) << "every key paid";
    // Compares two yes or no answers: ordinary prizes pay coins or blocks and the skin pays
    // neither, so the balance must rise exactly when an ordinary prize was among the three.
    EXPECT_EQ(ordinary > 0, Coins(game) + Blocks(game) > coins + blocks);
    EXPECT_EQ(Keys(game), 0);
    const KeyIcons& icons = game.InScene<KeyIcons>();
    for (int slot = 0; slot < KeyIcons::kSlots; ++slot) EXPECT_FALSE(icons.IsGold(slot)) << "key " << slot;

    // Without keys the press itself must still succeed, while the chest stays closed and the
    // balance stays the same. Button numbers start at 1 and the controller's list at 0, so
    // ChestItem4 is ChestItems()[3].
    const double tapped = Coins(game) + Blocks(game);
    ASSERT_TRUE(game.Press("ChestItem4")) << "a closed chest still takes taps";
    EXPECT_FALSE(Controller(game).ChestItems()[3]->IsOpened());
    EXPECT_EQ(Coins(game) + Blocks(game), tapped) << "with no key it pays nothing";
}

TEST(ChestMiniGameTest, SpentKeysBringTheVideoOfferAtOnceItsPulseAndTheRejectButtonTwoSecondsLater) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    ReachTheChests(game);
    EXPECT_FALSE(game.CanPress("FreeKeysButton")) << "not while keys are held";
    // The third chest is pressed directly rather than through OpenChests, whose 0.2 second wait
    // would make the time in spent too late for the two frame check.
    OpenChests(game, 1, 2);
    ASSERT_TRUE(game.Press("ChestItem3"));
    const double spent = game.Now();
    ASSERT_TRUE(game.RunUntilPressable("FreeKeysButton", 1.0));
    EXPECT_LT(game.Now() - spent, 2 * kFrame);
    ASSERT_TRUE(game.RunUntilPressable("ChestRejectButton", 3.0));
    EXPECT_NEAR(game.Now() - spent, 2.0, 3 * kFrame);
    EXPECT_FALSE(game.CanPress("ChestContinueButton")) << "continue comes only in the last tier";

    ASSERT_TRUE(game.Press("FreeKeysButton"));
    // Leaves time for a video to pay, so that zero keys afterwards shows that none did.
    game.Run(2.0);
    EXPECT_EQ(Keys(game), 0) << "no video, no keys; the way on stays";
    EXPECT_TRUE(game.CanPress("ChestRejectButton"));
    ASSERT_TRUE(game.Press("ChestRejectButton"));
    EXPECT_TRUE(game.IsOpen("LevelCompleteScreen"));
}

TEST(ChestMiniGameTest, TwoVideosGiveThreeKeysEachThenOnlyContinueIsLeft) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    ASSERT_TRUE(game.RunUntilRewardedReady());
    ReachTheChests(game);
    // Round 0 opens chests 1 to 3 and round 1 opens 4 to 6. Each video then refills the keys to
    // three and raises the tier, to 2 after the first and 3 after the second.
    for (int round = 0; round < 2; ++round) {
        OpenChests(game, 1 + round * 3, 3);
        ASSERT_TRUE(game.RunUntilPressable("FreeKeysButton"));
        ASSERT_TRUE(game.RunUntilRewardedReady());
        ASSERT_TRUE(game.Press("FreeKeysButton"));
        // The keys arrive only some time after the press, so the test waits up to 30 seconds for
        // them.
        ASSERT_TRUE(game.RunUntil([&] { return Keys(game) == 3; }, 30.0)) << "round " << round;
        EXPECT_EQ(Controller(game).CurrentPrizeTier(), round + 2);
        EXPECT_FALSE(game.CanPress("FreeKeysButton"));
    }
    EXPECT_EQ(AdEvents(game.Recorder("game_analytics"), "reward_received", kFreeKeys), 2);
    EXPECT_EQ(RewardNames(game.Recorder("app_metrics")), (std::vector<std::string>{"FreeKeys", "FreeKeys"}));
    OpenChests(game, 7, 3);
    ASSERT_TRUE(game.RunUntilPressable("ChestContinueButton"));
    // Waits longer than the two seconds after which the reject button appears in earlier tiers, so
    // its absence here is not just a matter of being too early.
    game.Run(2.5);
    EXPECT_FALSE(game.CanPress("FreeKeysButton")) << "at most two rounds of keys a visit";
    EXPECT_FALSE(game.CanPress("ChestRejectButton"));
    ASSERT_TRUE(game.Press("ChestContinueButton"));
    EXPECT_TRUE(game.IsOpen("LevelCompleteScreen"));
    // Three tiers of three chests make nine prizes, each reported once as ordinary or best.
    EXPECT_EQ(DesignEventsStartingWith(game, "ChestPrize:") + DesignEventsStartingWith(game, "ChestBestPrize:"), 9);
}

TEST(ChestMiniGameTest, OnceWonTheBestPrizeComesOnlyInTheThirdTierAndSurelyByItsThirdChest) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    // Marks the first best prize as already won. It is set before the chest screen is reached, so
    // the whole visit runs under the rule for later visits and not under the one that pays by the
    // third chest.
    Prefs(game).SetInt(ChestMiniGameController::kHasFirstBestPrizeAwardedKey, 1);
    ASSERT_TRUE(game.RunUntilRewardedReady());
    ReachTheChests(game);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(OpenChests(game, 1 + round * 3, 3), 0) << "tier " << round + 1 << " pays ordinary prizes";
        ASSERT_TRUE(game.RunUntilPressable("FreeKeysButton"));
        ASSERT_TRUE(game.RunUntilRewardedReady());
        ASSERT_TRUE(game.Press("FreeKeysButton"));
        ASSERT_TRUE(game.RunUntil([&] { return Keys(game) == 3; }, 30.0));
    }
    // Chests 7 to 9 are the third tier, and one of them must hold the best prize.
    EXPECT_EQ(OpenChests(game, 7, 3), 1);
}

TEST(ChestMiniGameTest, WithEverySkinOwnedTheBestPrizeIsCurrencyAndWinningItCreditsIt) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    // Has to come before the chest screen is reached, so that no locked skin is left for the prize
    // to be chosen from.
    game.Save().UnlockAllSkins();
    ReachTheChests(game);
    const BestPrize& prize = *Controller(game).GetBestPrize();
    ASSERT_FALSE(prize.AwardIsSkin());
    EXPECT_GT(prize.Value(), 0.0);
    const double before = game.Save().GetCurrency(prize.CurrencyType());
    EXPECT_EQ(OpenChests(game, 1, 3), 1);
    // At least, not exactly: the two ordinary prizes opened alongside may pay in the same
    // currency.
    EXPECT_GE(game.Save().GetCurrency(prize.CurrencyType()), before + prize.Value());
    EXPECT_EQ(DesignEventsStartingWith(game, "ChestBestPrize:" + std::string(prize.CurrencyType() == CurrencyType::Hard ? "Hard" : "Soft")), 1);
}

TEST(ChestMiniGameTest, LeavingWithKeysKeepsThemAndTheNextLevelClosesTheChestsAgain) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    ReachTheChests(game);
    OpenChests(game, 1, 1);
    // Closes through the controller because two of the three keys are still held, and the reject
    // button appears only after the keys are spent.
    Controller(game).Close();
    EXPECT_TRUE(game.IsOpen("LevelCompleteScreen"));
    EXPECT_EQ(Keys(game), 2) << "keys not spent stay for later";

    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton"));
    ASSERT_TRUE(game.Press("MultiplyButton"));
    // The second load is the next level, where the tier, the best prize flag and the chests must
    // all be back at their starting state.
    ASSERT_TRUE(game.RunUntilLoads(2));
    EXPECT_FALSE(game.IsOpen("ChestMiniGameScreen"));
    EXPECT_EQ(Controller(game).CurrentPrizeTier(), 1);
    EXPECT_FALSE(Controller(game).IsBestPrizeUnlock());
    for (const auto& chest : Controller(game).ChestItems()) EXPECT_FALSE(chest->IsOpened());
}

TEST(ChestMiniGameTest, TheAutoplayPlayerSpendsEveryKeyItGetsOnTheChestsAndGoesOn) {
    LevelEndRun game(1.0);
    game.WaitForFirstLevel();
    while (game.Save().GetKeysCount() < 3) game.Save().IncreaseKeysCount();
    const AutoplayBot& bot = AutoplayBot::Create(game.World());
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("ChestMiniGameScreen"); }, 180.0));
    ASSERT_TRUE(game.RunUntilLoads(2)) << bot.StuckOn();
    const std::vector<std::string>& pressed = bot.PressedButtons();
    // Each press of a chest button counts, so comparing this with the number of prize events below
    // also shows that the bot wasted no tap on a chest that paid nothing.
    const auto opened = std::count_if(pressed.begin(), pressed.end(), [](const std::string& name) { return name.starts_with("ChestItem"); });
    const auto videos = std::count(pressed.begin(), pressed.end(), "FreeKeysButton");
    EXPECT_GE(opened, 3);
    EXPECT_GE(videos, 1) << "the extra keys are taken when offered";
    EXPECT_EQ(DesignEventsStartingWith(game, "ChestPrize:") + DesignEventsStartingWith(game, "ChestBestPrize:"), opened);
    EXPECT_EQ(Keys(game), 0) << "no key left unspent";
}

TEST(ChestMiniGameTest, TheSettingsNameTheFieldOfAPrizeTableTheCatalogueLacks) {
    // A catalogue with a single chest table, "Small", holding one prize of 5 soft coins; any other
    // table name is unknown to it.
    nlohmann::ordered_json rewards = {{"chestTables", {{"Small", {{{"icon", "Coin"}, {"title", "COINS"}, {"amount", 5}, {"currencyType", "Soft"}}}}}}};
    const RewardCatalogue catalogue = RewardCatalogue::Read(engine::ContentNode(rewards, "Rewards.json"));
    nlohmann::ordered_json good = {{"tierOneAwards", "Small"}, {"tierTwoAwards", "Small"}, {"tierThreeAwards", "Small"},
                                   {"bestPrizeAwards", "Small"}, {"delayUntilPulse", 0.5}};
    const ChestSettings settings = ChestSettings::Read(engine::ContentNode(good, "ChestMiniGame.json"), catalogue);
    EXPECT_EQ(settings.TierTwoAwards.front().Amount, 5.0);
    EXPECT_EQ(settings.DelayUntilPulse, 0.5f);

    // Each entry is put into a fresh copy of the good settings, so a case has just one fault and
    // the error must name that field.
    const std::pair<const char*, nlohmann::ordered_json> bad[] = {
        {"tierThreeAwards", "Huge"}, {"delayUntilShow", 0.1}, {"chestCount", 0}, {"bestPrizeSkinTypes", {"Hat"}}};
    for (const auto& [field, value] : bad) {
        nlohmann::ordered_json file = good;
        file[field] = value;
        try {
            ChestSettings::Read(engine::ContentNode(file, "ChestMiniGame.json"), catalogue);
            // Reached only when Read did not throw, which would mean the bad value was accepted.
            ADD_FAILURE() << field << " was taken";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game::testing_progression
