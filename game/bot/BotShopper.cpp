/*
 * Decides which button to press between levels. Look gathers a snapshot, Choose turns it into a
 * button name without pressing anything, and Pressed has to be told of each press made, since it
 * advances the counters and flags that Choose goes by. Those limits hold for one overall level and
 * are cleared when Choose sees another. An empty name asks the caller to wait, while no value
 * means there is nothing to buy.
 */
#include "game/bot/BotShopper.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/base/GameSystems.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/shop/ShopDataController.h"
#include "game/progression/shop/ShopGridUnit.h"
#include "game/progression/shop/ShopItemButton.h"
#include "game/progression/shop/ShopNavigationController.h"
#include "game/progression/upgrades/UpgradeButton.h"

#include <algorithm>

namespace game {

namespace {

// Enough turns to see every page of the shop once.
constexpr int kMaxPageTurns = 8;

}  // namespace

BotShopper::View BotShopper::Look(const engine::World& world, GameSaveManager& save, bool inShop,
                                  std::vector<std::string> pressable) {
    View view;
    view.InShop = inShop;
    view.Level = save.OverallLevel();
    view.Pressable = std::move(pressable);
    view.Coins = save.GetCurrency(CurrencyType::Soft);
    for (const UpgradeButton* button : world.FindAllOfType<UpgradeButton>()) {
        if (!button->ShowsAdLook()) view.AffordableUpgrades.insert(button->GetEntity().Name());
    }
    if (GameSystems* systems = GameSystems::Of(world)) view.UnlockPrice = ShopDataController::UnlockRandomSkinPrice(systems->Prefs());
    view.AnySkinLocked = !save.GetLockedSkins(SkinType::Weapon).empty() || !save.GetLockedSkins(SkinType::Skin).empty();
    const ShopDataController* shop = world.FindFirstOfType<ShopDataController>(true);
    const ShopNavigationController* navigation = world.FindFirstOfType<ShopNavigationController>(true);
    view.RouletteRunning = shop && shop->IsRouletteRunning();
    if (const ShopGridUnit* page = navigation ? navigation->CurrentShopGridUnit() : nullptr) {
        for (const auto& item : page->ShopItemButtons()) {
            if (item && item->GetEntity().ActiveSelf() && item->SkinState() == SkinState::Lock) view.PageHasLocked = true;
        }
    }
    return view;
}

// The upgrade next in turn, the last press time and the totals are kept, so the rotation goes on
// where the previous level left it.
void BotShopper::NewVisit(int level) {
    _level = level;
    _upgradesThisVisit = 0;
    _shopVisited = false;
    _boughtThisVisit = false;
    _pagesTurned = 0;
}

bool BotShopper::CanPress(const View& view, const std::string& name) const {
    return std::find(view.Pressable.begin(), view.Pressable.end(), name) != view.Pressable.end();
}

// Only a real choice is held back: after a press at 10.0 a name comes out empty until 10.5, while
// no value passes straight through.
std::optional<std::string> BotShopper::Choose(const View& view, double now) {
    if (view.Level != _level) NewVisit(view.Level);
    std::optional<std::string> choice = view.InShop ? ChooseInShop(view) : ChooseInMenu(view);
    // A press a moment ago: the screen plays its answer before the next one.
    if (choice && now - _lastPress < kPressInterval) return std::string();
    return choice;
}

std::optional<std::string> BotShopper::ChooseInMenu(const View& view) const {
    if (_upgradesThisVisit < kUpgradesPerVisit) {
        for (int i = 0; i < 3; ++i) {
            // The search starts at the upgrade after the last one pressed: with _nextUpgrade at 2
            // the order is coins, health, damage. One that can't be paid for is skipped, so it
            // does not block the others.
            const std::string name = kUpgradeButtons[(_nextUpgrade + i) % 3];
            if (view.AffordableUpgrades.count(name) && CanPress(view, name)) return name;
        }
    }
    // At an unlock price of 500 this takes 1000 coins, so a purchase leaves at least half of them
    // for upgrades.
    const bool rich = view.Coins >= kSkinBudgetFactor * view.UnlockPrice;
    if (!_shopVisited && rich && view.AnySkinLocked && CanPress(view, kShopButton)) return std::string(kShopButton);
    return std::nullopt;
}

std::optional<std::string> BotShopper::ChooseInShop(const View& view) const {
    // Waiting here, instead of returning no value, keeps the bot from leaving while the roulette
    // turns.
    if (view.RouletteRunning) return std::string();
    const bool rich = view.Coins >= kSkinBudgetFactor * view.UnlockPrice;
    if (!_boughtThisVisit && rich && view.PageHasLocked && CanPress(view, kUnlockButton)) return std::string(kUnlockButton);
    // Turns are counted per level, so when no page shows a locked skin the search ends after 8 of
    // them and the shop is left.
    if (!_boughtThisVisit && rich && !view.PageHasLocked && _pagesTurned < kMaxPageTurns && CanPress(view, kForwardButton)) {
        return std::string(kForwardButton);
    }
    return std::nullopt;
}

void BotShopper::Pressed(const std::string& buttonName, double now) {
    _lastPress = now;
    for (int i = 0; i < 3; ++i) {
        if (buttonName != kUpgradeButtons[i]) continue;
        _nextUpgrade = (i + 1) % 3;
        ++_upgradesThisVisit;
        ++_upgradesBought;
    }
    if (buttonName == kShopButton) _shopVisited = true;
    if (buttonName == kUnlockButton) {
        _boughtThisVisit = true;
        ++_skinsBought;
    }
    if (buttonName == kForwardButton) ++_pagesTurned;
}

}  // namespace game
