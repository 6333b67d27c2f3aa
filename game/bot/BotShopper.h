#pragma once

#include "game/persistence/SkinType.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

class GameSaveManager;

// Spends the player bot's coins between levels the way a player would, through the same buttons:
// in the main menu it buys the upgrades it can pay for, taking health, damage and coins in turn;
// once its coins reach twice the shop's random-unlock price it opens the shop, turns to a page
// with a locked skin and unlocks one (the roulette puts it on), then leaves. One shop visit per
// level. Times are real seconds.
class BotShopper {
public:
    static constexpr double kPressInterval = 0.5;
    static constexpr int kUpgradesPerVisit = 3;
    static constexpr float kSkinBudgetFactor = 2.0f;

    // What the bot sees of the menu or the shop.
    struct View {
        bool InShop = false;
        int Level = 0;  // overall level: a new one starts a new visit
        std::vector<std::string> Pressable;  // names of the buttons it could press now
        double Coins = 0.0;
        // In the main menu: the upgrade buttons that show the coins look (affordable).
        std::set<std::string> AffordableUpgrades;
        float UnlockPrice = 0.0f;
        bool AnySkinLocked = false;
        // In the shop: the page on view still has a locked skin; the roulette is turning.
        bool PageHasLocked = false;
        bool RouletteRunning = false;
    };

    static constexpr const char* kUpgradeButtons[3] = {"HealthUpgradeButton", "DamageUpgradeButton", "CoinUpgradeButton"};
    static constexpr const char* kShopButton = "ShopButton";
    static constexpr const char* kUnlockButton = "UnlockRandomCoinsButton";
    static constexpr const char* kForwardButton = "ShopScrollForward";
    static constexpr const char* kCloseButton = "ShopCloseButton";

    // Reads the view from the game: the menu's upgrade buttons, the shop's state, the save.
    static View Look(const engine::World& world, GameSaveManager& save, bool inShop, std::vector<std::string> pressable);

    // The button to press now; an empty name: wait (the shop is busy); none: nothing to buy, the
    // screens' pilot goes on (in the shop, it leaves).
    std::optional<std::string> Choose(const View& view, double now);
    void Pressed(const std::string& buttonName, double now);

    int UpgradesBought() const { return _upgradesBought; }
    int SkinsBought() const { return _skinsBought; }

private:
    std::optional<std::string> ChooseInMenu(const View& view) const;
    std::optional<std::string> ChooseInShop(const View& view) const;
    bool CanPress(const View& view, const std::string& name) const;
    void NewVisit(int level);

    int _level = -1;
    int _nextUpgrade = 0;
    int _upgradesThisVisit = 0;
    bool _shopVisited = false;
    bool _boughtThisVisit = false;
    int _pagesTurned = 0;
    double _lastPress = -1e9;
    int _upgradesBought = 0;
    int _skinsBought = 0;
};

}  // namespace game
