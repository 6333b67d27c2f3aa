/*
 * Drives the skin shop through a running game and checks what the player sees against what the
 * save and the preferences hold. The fixture opens the shop once, and its small accessors look up
 * the scene's controllers on each call, so the tests read the live state. ShopDataController
 * supplies the pages, the roulette and the price, ShopNavigationController decides which page is
 * current, and the save decides which skins are locked, owned or in use. A test that changes the
 * save directly refreshes the shop before it looks at items again. Roulettes and page turns take
 * game time, so the game has to be run forward between an action and its later effects.
 */
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/progression/shop/BuyButton.h"
#include "game/progression/shop/RandomSkinUnlock.h"
#include "game/progression/shop/ShopDataController.h"
#include "game/progression/shop/ShopGridUnit.h"
#include "game/progression/shop/ShopItemButton.h"
#include "game/progression/shop/ShopNavigationController.h"
#include "game/progression/shop/SkinIconView.h"
#include "game/progression/shop/TabButtonsController.h"
#include "game/progression/shop/TabButton.h"
#include "game/ui/screens/ShopSkinScreen.h"
#include "tests/game/progression/LevelEndRun.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace game::testing_progression {
namespace {

// A game in its first level's main menu with the shop open.
class ShopTest : public ::testing::Test {
protected:
    // The order matters: the first level has to be there before the shop can be opened over its
    // menu, and the second of running lets the screen settle before a test touches it. A fill rate
    // of 0.0 means that no rewarded video turns up by itself.
    explicit ShopTest(std::optional<double> fillRate = 0.0) : game(fillRate) {
        game.WaitForFirstLevel();
        game.Facade().OpenShopSkinScreen();
        game.Run(1.0);
    }

    engine::Preferences& Prefs() { return GameSystems::Of(game.World())->Prefs(); }
    ShopDataController& Data() { return game.InScene<ShopDataController>(); }
    ShopNavigationController& Navigation() { return game.InScene<ShopNavigationController>(); }
    // Follows the current page, so Item(slot) means another button after a page turn. A reference
    // taken earlier keeps pointing at the old page's button.
    ShopGridUnit& Page() { return *Navigation().CurrentShopGridUnit(); }
    double Coins() { return game.Save().GetCurrency(CurrencyType::Soft); }
    // Reads the save, not the button, and dereferences the entry unchecked, so the id has to exist
    // for the given type. The same id can occur in both types.
    SkinState StateOf(SkinType type, int id) { return game.Save().GetSkinDataSaveByID(id, type)->SkinState; }
    ShopItemButton& Item(size_t slot) { return *Page().ShopItemButtons()[slot]; }
    // Returns true at once when no roulette is running, so a test that needs proof of a start has
    // to check IsRouletteRunning first. Ten seconds is about twice the length of a full roulette.
    bool RunUntilRouletteEnds() {
        return game.RunUntil([&] { return !Data().IsRouletteRunning(); }, 10.0);
    }

    LevelEndRun game;
};

// The expected layout is computed from the catalogue's size, so adding skins does not break the
// test as long as each type keeps at least eight.
TEST_F(ShopTest, PagesHoldSixSkinsWeaponsFirstAndHideTheSlotsPastTheCatalogue) {
    const auto& grids = Data().Grids();
    const size_t weapons = Data().ShopItemsWeapon().size();
    const size_t bodies = Data().ShopItemsSkin().size();
    ASSERT_GE(weapons, 8u);
    ASSERT_GE(bodies, 8u);
    // Integer division rounded up: 8 weapons give (8 + 5) / 6 = 2 pages, and 12 also give 17 / 6 =
    // 2.
    const size_t weaponPages = (weapons + 5) / 6;
    ASSERT_EQ(grids.size(), weaponPages + (bodies + 5) / 6);
    for (size_t i = 0; i < grids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(grids[i]->SkinType, i < weaponPages ? SkinType::Weapon : SkinType::Skin);
        // Page numbers restart at 0 for the bodies, so a page is identified by its type and number
        // together, not by the number alone.
        EXPECT_EQ(grids[i]->PageNumber, static_cast<int>(i < weaponPages ? i : i - weaponPages));
    }
    // The last weapon page shows what is left and hides the rest of its slots.
    const ShopGridUnit& last = *grids[weaponPages - 1];
    size_t shown = 0;
    // ActiveSelf counts as 0 or 1 here, so the sum is the number of visible slots.
    for (const auto& item : last.ShopItemButtons()) shown += item->GetEntity().ActiveSelf();
    // With 8 weapons on 2 pages the last one shows 8 - 6 * 1 = 2 items; with 12 it is full and
    // shows 6.
    EXPECT_EQ(shown, weapons - 6 * (weaponPages - 1));
    // The way out is pressable, not under the currency bar's key slots.
    EXPECT_TRUE(game.CanPress("ShopCloseButton"));
    // Every item shows its skin's picture: the same model the character wears.
    for (const auto& item : Data().ShopItemsWeapon()) EXPECT_TRUE(item->Icon()->HasDrawing()) << item->SkinId();
    for (const auto& item : Data().ShopItemsSkin()) EXPECT_TRUE(item->Icon()->HasDrawing()) << item->SkinId();
}

TEST_F(ShopTest, ItemsAreColouredByStateAndATapEquipsOwnedAndTriesOnLockedSkins) {
    // A new save has the weapon of slot 0 in use and the one in slot 1 locked. Both references are
    // kept while the shop closes and opens again, so the test also relies on the buttons outliving
    // that.
    ShopItemButton& inUse = Item(0);
    ShopItemButton& locked = Item(1);
    EXPECT_EQ(inUse.SkinState(), SkinState::Use);
    EXPECT_TRUE(inUse.IsSelectMarkerShown());
    EXPECT_EQ(inUse.Background()->Colour, Data().UlockColor);
    EXPECT_FALSE(inUse.Icon()->IsSilhouette());
    EXPECT_EQ(locked.SkinState(), SkinState::Lock);
    EXPECT_FALSE(locked.IsSelectMarkerShown());
    EXPECT_EQ(locked.Background()->Colour, Data().LockColor);
    EXPECT_TRUE(locked.Icon()->IsSilhouette());

    // A locked skin is tried on: the character shows it, the save does not change.
    PlayerSkinController* skins = game.World().FindFirstOfType<PlayerSkinController>();
    ASSERT_NE(skins, nullptr);
    // Tells the worn weapon from the scene and not from the save: the one whose first model is
    // active. A try-on makes the two differ, which is why both are checked. The result is -1 if no
    // weapon is shown.
    const auto shownWeapon = [&] {
        for (const auto& weapon : skins->WeaponDatas()) {
            if (weapon.Model.front()->ActiveSelf()) return weapon.Id;
        }
        return -1;
    };
    locked.OnClick();
    EXPECT_EQ(shownWeapon(), locked.SkinId());
    EXPECT_EQ(StateOf(SkinType::Weapon, locked.SkinId()), SkinState::Lock);
    EXPECT_EQ(game.Save().Data().CurrentWeaponID, inUse.SkinId());
    // Leaving the shop puts the equipped weapon back.
    game.Facade().GetShopSkinScreen()->Close();
    game.Run(0.1);
    EXPECT_EQ(shownWeapon(), inUse.SkinId());

    // An owned skin is equipped by a tap, and the items follow.
    game.Facade().OpenShopSkinScreen();
    game.Run(1.0);
    // Equipping the locked skin and then the first one again leaves the former owned but not in
    // use, the state a tap needs in order to equip it.
    game.Save().UseSkin(locked.SkinId(), SkinType::Weapon);
    game.Save().UseSkin(inUse.SkinId(), SkinType::Weapon);
    Data().UpdateShopUI();
    locked.OnClick();
    EXPECT_EQ(game.Save().Data().CurrentWeaponID, locked.SkinId());
    EXPECT_EQ(locked.SkinState(), SkinState::Use);
    EXPECT_EQ(inUse.SkinState(), SkinState::Unlock);
    EXPECT_EQ(shownWeapon(), locked.SkinId());
}

TEST_F(ShopTest, CoinUnlocksRaiseThePriceByHalfAndAVideoDoesNot) {
    // Enough for exactly three unlocks: 4375 - 900 - 1350 - 2025 leaves 100, which is too little
    // for a fourth.
    game.Save().AddCurrency(CurrencyType::Soft, 900 + 1350 + 2025 + 100);
    std::vector<float> prices;
    for (int i = 0; i < 3; ++i) {
        // The price is read before the press, because the press raises it for the next round.
        prices.push_back(ShopDataController::UnlockRandomSkinPrice(Prefs()));
        ASSERT_TRUE(game.RunUntilPressable("UnlockRandomCoinsButton"));
        ASSERT_TRUE(game.Press("UnlockRandomCoinsButton"));
        // Each round waits for the roulette to finish, so that the next press meets an idle shop.
        ASSERT_TRUE(RunUntilRouletteEnds());
    }
    // Exact comparison works because each product by 1.5 here fits a float without rounding.
    EXPECT_EQ(prices, (std::vector<float>{900.0f, 1350.0f, 2025.0f}));
    EXPECT_FLOAT_EQ(ShopDataController::UnlockRandomSkinPrice(Prefs()), 3037.5f);
    EXPECT_DOUBLE_EQ(Coins(), 100.0);
    // The 4 are the weapon owned from the start and the three just unlocked. All came from the
    // first page, which still has 2 of its 6 locked for the video unlock below.
    EXPECT_EQ(game.Save().GetLockedSkins(SkinType::Weapon).size(), Data().ShopItemsWeapon().size() - 4);

    // Short of the price: the coins button does nothing.
    ASSERT_TRUE(game.Press("UnlockRandomCoinsButton"));
    EXPECT_FALSE(Data().IsRouletteRunning());
    EXPECT_DOUBLE_EQ(Coins(), 100.0);

    // A video unlocks one more without touching the price; a stored 0 reads as the first price.
    Data().UnlockRandomSkinRewardComplete();
    ASSERT_TRUE(RunUntilRouletteEnds());
    EXPECT_EQ(game.Save().GetLockedSkins(SkinType::Weapon).size(), Data().ShopItemsWeapon().size() - 5);
    EXPECT_FLOAT_EQ(ShopDataController::UnlockRandomSkinPrice(Prefs()), 3037.5f);
    ShopDataController::SetUnlockRandomSkinPrice(Prefs(), 0.0f);
    EXPECT_FLOAT_EQ(ShopDataController::UnlockRandomSkinPrice(Prefs()), 900.0f);
}

TEST_F(ShopTest, TheRouletteFixesItsWinnerFirstAndAlternatesBetweenTwoLockedSkins) {
    // Own every skin of the first page but slots 2 and 4.
    const int first = Item(2).SkinId();
    const int second = Item(4).SkinId();
    for (size_t slot = 0; slot < 6; ++slot) {
        // Equipping is the way to make a skin owned here, so each call also moves the equipped
        // weapon along. The loop ends with slot 5 equipped.
        if (slot != 2 && slot != 4) game.Save().UseSkinWithoutUpdate(Item(slot).SkinId(), SkinType::Weapon);
    }
    // Gives the equipped place back to slot 0; the others stay owned.
    game.Save().UseSkinWithoutUpdate(Item(0).SkinId(), SkinType::Weapon);
    Data().UpdateShopUI();

    Data().UnlockRandomSkin();
    ASSERT_TRUE(Data().IsRouletteRunning());
    ASSERT_TRUE(Data().LastWinnerId().has_value());
    // Which of the two wins is left to chance, so the checks accept either and derive the loser
    // from the winner.
    const int winner = *Data().LastWinnerId();
    EXPECT_TRUE(winner == first || winner == second);
    // The winner is saved at once, before the highlights, and worn.
    EXPECT_EQ(game.Save().Data().CurrentWeaponID, winner);
    // The highlight moves every tick, from the second locked skin on, and never stays.
    std::vector<int> highlights;
    const double started = game.World().GetTime().RealTime();
    // Samples the markers on every step and records a skin only when it differs from the last one
    // recorded, so a highlight lasting many steps counts once. This would miss a highlight
    // repeated on the same item, which the expected count of ten would then reveal.
    while (Data().IsRouletteRunning()) {
        for (size_t slot : {2u, 4u}) {
            if (Item(slot).IsRandomMarkerShown() && (highlights.empty() || highlights.back() != Item(slot).SkinId())) {
                highlights.push_back(Item(slot).SkinId());
            }
        }
        game.Step();
    }
    // Measured in real time from the roulette's start. The geometric sum is 0.85 * (1 - 0.85^10) /
    // 0.15, about 4.551; the tolerance of 0.1 leaves room for waits that end on a whole step.
    const double seconds = game.World().GetTime().RealTime() - started;
    EXPECT_EQ(Data().LastRouletteTicks(), ShopDataController::kRouletteTicks);
    ASSERT_EQ(highlights.size(), 10u);
    for (size_t i = 0; i < highlights.size(); ++i) EXPECT_EQ(highlights[i], i % 2 == 0 ? second : first) << i;
    // 0.85 + 0.85^2 + ... + 0.85^10 real seconds.
    EXPECT_NEAR(seconds, 4.55, 0.1);
    EXPECT_FALSE(Item(2).IsRandomMarkerShown());
    EXPECT_FALSE(Item(4).IsRandomMarkerShown());
    EXPECT_EQ(StateOf(SkinType::Weapon, winner), SkinState::Use);
    EXPECT_EQ(StateOf(SkinType::Weapon, winner == first ? second : first), SkinState::Lock);
}

TEST_F(ShopTest, APageWithNothingLockedHidesItsBuyButtonsAndTheRouletteThereGivesNothing) {
    BuyButton& coins = *game.World().FindFirstOfType<BuyButton>();
    EXPECT_TRUE(coins.IsActive());
    // Equips all six in turn, which leaves five owned, one in use and none locked on this page.
    for (size_t slot = 0; slot < 6; ++slot) game.Save().UseSkinWithoutUpdate(Item(slot).SkinId(), SkinType::Weapon);
    Data().UpdateShopUI();
    Navigation().UpdateUI();
    EXPECT_FALSE(coins.IsActive());
    game.Run(1.0);
    EXPECT_FALSE(game.CanPress("UnlockRandomCoinsButton"));
    EXPECT_FALSE(game.CanPress("UnlockRandomVideoButton"));
    // Not zero: the catalogue has more weapons than one page holds, so locked ones remain further
    // on. An unchanged count therefore shows that the roulette keeps to the current page.
    const auto lockedBefore = game.Save().GetLockedSkins(SkinType::Weapon).size();
    // Called directly, because the buttons that would start it cannot be pressed on this page.
    Data().UnlockRandomSkin();
    game.Run(0.1);
    EXPECT_FALSE(Data().IsRouletteRunning());
    EXPECT_EQ(game.Save().GetLockedSkins(SkinType::Weapon).size(), lockedBefore);
    // The next page still has locked skins: its buttons come back.
    Navigation().SwitchPage(ScrollButton::ScrollDirection::Forward);
    EXPECT_TRUE(coins.IsActive());
}

TEST_F(ShopTest, PagesTurnByArrowsAndTabsAndASecondTurnWithinTheLockIsIgnored) {
    ShopNavigationController& navigation = Navigation();
    const auto& grids = Data().Grids();
    ASSERT_EQ(navigation.CurrentShopGridUnit(), grids[0].Get());
    // Turning back from the first page neither wraps around nor starts the lock, since the forward
    // turn right after it goes through.
    navigation.SwitchPage(ScrollButton::ScrollDirection::Back);
    EXPECT_EQ(navigation.CurrentShopGridUnit(), grids[0].Get());
    navigation.SwitchPage(ScrollButton::ScrollDirection::Forward);
    EXPECT_EQ(navigation.CurrentShopGridUnit(), grids[1].Get());
    EXPECT_FALSE(navigation.IsEnableSwitchPage());
    // The refused turn is dropped, not queued: after the lock has run out the page is still the
    // second one.
    navigation.SwitchPage(ScrollButton::ScrollDirection::Forward);
    EXPECT_EQ(navigation.CurrentShopGridUnit(), grids[1].Get());
    game.Run(0.45);
    EXPECT_TRUE(navigation.IsEnableSwitchPage());
    // The row has glided to the page's centre meanwhile.
    EXPECT_NEAR(navigation.ContentX(), grids[1]->ScrollRectPositionToCenter(), 200.0f);

    // The body tab turns to the first body page; tapping the selected tab does nothing.
    TabButtonsController& tabs = game.InScene<TabButtonsController>();
    ASSERT_TRUE(game.Press("ShopTabSkinButton"));
    ShopGridUnit* bodies = navigation.CurrentShopGridUnit();
    EXPECT_EQ(bodies->SkinType, SkinType::Skin);
    EXPECT_EQ(bodies->PageNumber, 0);
    EXPECT_EQ(tabs.SelectedTabButton()->SkinType, SkinType::Skin);
    // Waits until the lock is over, so that the unchanged page below is due to the tab being
    // selected already and not to a refused turn.
    game.Run(0.5);
    tabs.TabButtonClick(*tabs.SelectedTabButton());
    EXPECT_EQ(navigation.CurrentShopGridUnit(), bodies);
    game.Run(3.0);
    EXPECT_NEAR(navigation.ContentX(), bodies->ScrollRectPositionToCenter(), 1.0f);
}

TEST_F(ShopTest, ARandomLockedSkinIsDrawnFromBothTypesUntilNoneIsLeft) {
    // The fixed seed makes each run draw the same sequence, so a failure can be repeated.
    engine::Random random(7);
    // Weapon and body ids overlap, so a skin is known only by its type and id together.
    std::set<std::pair<int, int>> seen;
    // Counted before the loop, as each unlock shortens one of the two lists.
    const size_t total = game.Save().GetLockedSkins(SkinType::Weapon).size() + game.Save().GetLockedSkins(SkinType::Skin).size();
    for (size_t i = 0; i < total; ++i) {
        const std::optional<RandomSkinUnlock::Skin> skin = RandomSkinUnlock::Unlock(game.Save(), random);
        ASSERT_TRUE(skin.has_value());
        // The insert reports false for a pair already present, so this fails on a skin drawn
        // twice.
        EXPECT_TRUE(seen.insert({static_cast<int>(skin->Type), skin->Id}).second);
        EXPECT_EQ(StateOf(skin->Type, skin->Id), SkinState::Use);
    }
    EXPECT_FALSE(RandomSkinUnlock::Unlock(game.Save(), random).has_value());
    EXPECT_FALSE(RandomSkinUnlock::Draw(game.Save(), random, SkinType::Skin).has_value());
}

}  // namespace
}  // namespace game::testing_progression
