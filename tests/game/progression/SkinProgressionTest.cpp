/*
 * Checks the two ways besides the shop to get a skin: the progress bar filled by finished levels,
 * and the pickup that lets the hero try a skin during a level. The first test calls
 * SkinProgressionRules directly with the preferences and the save; the others play or skip through
 * levels and watch the screens, the scene and the save. The worn skin and the saved one are
 * compared separately, because a tried skin is worn while the save still has it locked. Save
 * changes meant to affect a pickup's choice are made before its level is loaded.
 */
#include "engine/prefs/Preferences.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/PlayerTrigger.h"
#include "game/progression/completion/PopupRewardScreen.h"
#include "game/progression/completion/SkinProgression.h"
#include "game/progression/completion/SkinProgressionRules.h"
#include "game/progression/shop/ShopService.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

namespace game::testing_progression {
namespace {

// The overall level indices of the shipped levels with try-a-skin pickups.
constexpr int kLevelWithWeaponToTry = 4;  // Level_02
// An overall index is not the number in the level's name: for these three it is two higher, as 9
// is for Level_07. Reordering the levels means adjusting the constants.
constexpr int kLaterLevelWithWeaponToTry = 9;  // Level_07
constexpr int kLaterLevelWithBodyToTry = 12;  // Level_10

engine::Preferences& Prefs(LevelEndRun& game) { return GameSystems::Of(game.World())->Prefs(); }
ShopService& Shop(LevelEndRun& game) { return game.Project<ShopService>(); }
SkinState StateOf(LevelEndRun& game, SkinType type, int id) { return game.Save().GetSkinDataSaveByID(id, type)->SkinState; }

// The skin the character shows now.
int Worn(LevelEndRun& game, SkinType type) {
    PlayerSkinController* skins = game.World().FindFirstOfType<PlayerSkinController>();
    // Without a character in the world there is nothing worn, so -1 also stands for a missing
    // controller.
    if (!skins) return -1;
    if (type == SkinType::Weapon) {
        for (const auto& weapon : skins->WeaponDatas()) {
            if (weapon.Model.front()->ActiveSelf()) return weapon.Id;
        }
    }
    for (const auto& form : skins->SkinDatas()) {
        if (form.Model.front()->ActiveSelf()) return form.Id;
    }
    return -1;
}

// Null means either that no level is loaded or that the level has no pickup. A test expecting null
// has to rule out the first case itself.
SkinForTestParent* PickupInLevel(LevelEndRun& game) {
    engine::Entity* level = game.Loader().LoadedLevel();
    return level ? level->GetComponentInChildren<SkinForTestParent>(true) : nullptr;
}

TEST(SkinProgressionRulesTest, LevelsFillTheBarTowardsWeaponOneThenBodyOneAndALevelCountsOnce) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    engine::Preferences& prefs = Prefs(game);
    using Rules = SkinProgressionRules;
    const std::optional<Rules::Target> first = Rules::NextTarget(game.Save(), Shop(game));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Type, SkinType::Weapon);
    EXPECT_EQ(first->Id, 1);
    // An assertion and not a mere expectation, since the four levels and all the percents below
    // are built on steps of 25.
    ASSERT_EQ(first->ProgressPerLevel, 25);
    std::vector<int> percents;
    for (int level = 0; level < 4; ++level) {
        // The level index tells a new level from a repeat: 0 to 3 each add 25, and the fourth
        // reaches 100 and unlocks.
        const std::optional<Rules::Step> step = Rules::Advance(prefs, game.Save(), Shop(game), level);
        ASSERT_TRUE(step.has_value());
        percents.push_back(step->ToPercent);
        EXPECT_EQ(step->Unlocked, level == 3);
        // The screen opening again for the same level changes nothing.
        const std::optional<Rules::Step> again = Rules::Advance(prefs, game.Save(), Shop(game), level);
        // The repeat for level 3 is not compared: the skin has been earned by then, so the bar no
        // longer stands at 100 for it.
        if (level < 3) {
            EXPECT_EQ(again->ToPercent, step->ToPercent);
        }
    }
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(StateOf(game, SkinType::Weapon, 1), SkinState::Use);
    // Reaching 100 stores 0 for the next skin, and the repeated call for level 3 has added nothing
    // to it.
    EXPECT_EQ(prefs.GetInt(Rules::kPercentKey), 0);
    const std::optional<Rules::Target> next = Rules::NextTarget(game.Save(), Shop(game));
    EXPECT_EQ(next->Type, SkinType::Skin);
    EXPECT_EQ(next->Id, 1);

    // Body 1 bought elsewhere after one level towards it: the next skin gets the percent reached.
    Rules::Advance(prefs, game.Save(), Shop(game), 4);
    game.Save().UseSkin(1, SkinType::Skin);
    // Body 1 is owned now, so the target is chosen anew and moves on to weapon 2. The 25 percent
    // from level 4 stays, and level 5 takes it from 25 to 50.
    const std::optional<Rules::Step> carried = Rules::Advance(prefs, game.Save(), Shop(game), 5);
    EXPECT_EQ(carried->Skin.Type, SkinType::Weapon);
    EXPECT_EQ(carried->Skin.Id, 2);
    EXPECT_EQ(carried->FromPercent, 25);
    EXPECT_EQ(carried->ToPercent, 50);

    // Nothing left to earn: no step.
    game.Save().UnlockAllSkins();
    EXPECT_FALSE(Rules::Advance(prefs, game.Save(), Shop(game), 6).has_value());
}

TEST(SkinProgressionScreenTest, TheScreenFillsTheBarShowsANewSkinAndThenPays) {
    LevelEndRun game(0.0);
    game.WaitForFirstLevel();
    // One level short of a skin: 75 + 25 = 100, so winning this level unlocks weapon 1. It has to
    // be set before the level is won, when the step is taken.
    Prefs(game).SetInt(SkinProgressionRules::kPercentKey, 75);
    game.StartLevel();
    game.KillAllEnemies();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("LevelCompleteScreen"); }, 10.0));
    SkinProgression& progression = game.InScene<SkinProgression>();
    // The step is made some time after the screen opens, so the test waits for it before reading
    // its result.
    ASSERT_TRUE(game.RunUntil([&] { return progression.LastStep().has_value(); }, 5.0));
    EXPECT_TRUE(progression.LastStep()->Unlocked);
    engine::Entity& newSkin = *game.Facade().GetScene().FindByName("SkinProgressionNewSkin");
    // The payout waits for the bar and the new skin.
    EXPECT_FALSE(game.CanPress("MultiplyButton"));
    ASSERT_TRUE(game.RunUntilPressable("MultiplyButton", 10.0));
    EXPECT_TRUE(newSkin.IsActiveInHierarchy());
    EXPECT_EQ(StateOf(game, SkinType::Weapon, 1), SkinState::Use);
    EXPECT_EQ(Worn(game, SkinType::Weapon), 1);
}

class TryASkinTest : public ::testing::Test {
protected:
    // The fill rate is a parameter so that a derived fixture can ask for videos; by default there
    // are none.
    explicit TryASkinTest(std::optional<double> fillRate = 0.0) : game(fillRate) { game.WaitForFirstLevel(); }
    LevelEndRun game;
};

TEST_F(TryASkinTest, APickupOfAnOwnedSkinOffersAnotherLockedOneAndGoesWhenNoneIsLeft) {
    // Makes weapon 4 owned and puts weapon 0 back in use. Done before the level is loaded, so that
    // the pickup finds its skin taken when it chooses what to offer.
    game.Save().UseSkin(4, SkinType::Weapon);
    game.Save().UseSkin(0, SkinType::Weapon);
    game.SkipToLevel(kLevelWithWeaponToTry);
    SkinForTestParent* pickup = PickupInLevel(game);
    ASSERT_NE(pickup, nullptr);
    const SkinForTestUnit& unit = *pickup->CurrentSkinForTestUnit();
    EXPECT_EQ(unit.SkinType(), SkinType::Weapon);
    EXPECT_NE(unit.ID(), 4);
    EXPECT_EQ(StateOf(game, SkinType::Weapon, unit.ID()), SkinState::Lock);
    EXPECT_TRUE(unit.GetEntity().ActiveSelf());

    // The pickup already in the scene is not examined again; the levels loaded next have to come
    // up without one, for a weapon as well as for a body.
    game.Save().UnlockAllSkins();
    for (int level : {kLaterLevelWithWeaponToTry, kLaterLevelWithBodyToTry}) {
        game.SkipToLevel(level);
        // Shows that the null below comes from a missing pickup and not from a level that failed
        // to load.
        EXPECT_NE(game.Loader().LoadedLevel(), nullptr);
        EXPECT_EQ(PickupInLevel(game), nullptr) << level;
    }
}

TEST_F(TryASkinTest, BuyingAWeaponRemovesAWeaponPickupButABodyPurchaseLeavesIt) {
    game.SkipToLevel(kLevelWithWeaponToTry);
    ASSERT_NE(PickupInLevel(game), nullptr);
    // A purchase is imitated by equipping the skin in the save. The short run gives a removal time
    // to happen, so the pickup's survival means something.
    game.Save().UseSkin(2, SkinType::Skin);
    game.Run(0.1);
    ASSERT_NE(PickupInLevel(game), nullptr);
    // The id is not matched to the weapon on offer: buying a weapon is enough to take a weapon
    // pickup away.
    game.Save().UseSkin(7, SkinType::Weapon);
    game.Run(0.1);
    EXPECT_EQ(PickupInLevel(game), nullptr);
}

class TryASkinVideoTest : public TryASkinTest {
protected:
    // With a fill rate of 1.0 a rewarded video can become ready, which the claim at the level's
    // end depends on.
    TryASkinVideoTest() : TryASkinTest(1.0) {}
};

TEST_F(TryASkinVideoTest, TheHeroWearsThePickedUpSkinAndTheLevelEndOffersToKeepIt) {
    game.SkipToLevel(kLevelWithWeaponToTry);
    SkinForTestParent* pickup = PickupInLevel(game);
    ASSERT_NE(pickup, nullptr);
    // Noted before the pickup is collected, as the later checks on the hero, the save and the
    // popup all compare with it.
    const int id = pickup->CurrentSkinForTestUnit()->ID();
    game.StartLevel();
    // The pickup comes to the hero.
    const PlayerTrigger& trigger = game.InScene<PlayerTrigger>();
    pickup->GetTransform().SetPosition(trigger.GetTransform().Position());
    ASSERT_TRUE(game.RunUntil([&] { return pickup->IsPickedUp(); }, 2.0));
    EXPECT_EQ(Worn(game, SkinType::Weapon), id);
    EXPECT_EQ(StateOf(game, SkinType::Weapon, id), SkinState::Lock);
    // The trial reaches only the character: the save keeps the starting weapon equipped until the
    // skin is claimed.
    EXPECT_EQ(game.Save().Data().CurrentWeaponID, 0);

    game.KillAllEnemies();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen("LevelCompleteScreen"); }, 10.0));
    PopupRewardScreen* popup = PopupRewardScreen::FindIn(game.Facade().GetLevelCompleteScreen()->GetEntity());
    ASSERT_TRUE(game.RunUntil([&] { return popup->IsShown(); }, 5.0));
    EXPECT_EQ(popup->SkinID(), id);
    // The video has to be ready before the claim is pressed, since the reward comes through it.
    ASSERT_TRUE(game.RunUntilRewardedReady());
    ASSERT_TRUE(game.RunUntilPressable("ClaimButton"));
    ASSERT_TRUE(game.Press("ClaimButton"));
    // Keeping the skin is granted only some time after the press, so the save is polled for up to
    // 30 seconds.
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(game, SkinType::Weapon, id) == SkinState::Use; }, 30.0));
    EXPECT_EQ(game.Save().Data().CurrentWeaponID, id);
}

}  // namespace
}  // namespace game::testing_progression
