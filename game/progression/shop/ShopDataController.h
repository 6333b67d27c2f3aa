#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/persistence/SkinType.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class Image;
class Preferences;
class Text;
}  // namespace engine

namespace game {

class GameSaveManager;
class ShopGridUnit;
class ShopItemButton;
class ShopNavigationController;
class ShopService;

// The skin shop's contents: it fills the pages (weapon pages first, six items each), colours the
// items by their saved state and runs the random unlock. The player never picks which locked skin
// to buy: coins (900, then 1.5 times more each time) or a rewarded video unlock a random locked skin
// of the page on view, after a roulette of highlights whose winner was drawn before it began.
class ShopDataController : public engine::Component {
public:
    static constexpr const char* kUnlockPriceKey = "UnlockRandomSkinPrice";
    static constexpr float kDefaultUnlockPrice = 900.0f;
    static constexpr float kUnlockPriceFactor = 1.5f;
    static constexpr int kRouletteTicks = 10;
    // Real seconds: the first tick's time before it shrinks, and how much each tick keeps of it.
    static constexpr double kFirstTickSeconds = 1.0;
    static constexpr double kTickFactor = 0.85;

    glm::vec4 LockColor{0.0f, 0.32f, 0.63f, 1.0f};
    glm::vec4 UlockColor{0.0f, 0.51f, 1.0f, 1.0f};
    int ItemCountOnGrid = 6;

    // The price of the next coins unlock; a stored 0 or a missing key reads 900.
    static float UnlockRandomSkinPrice(engine::Preferences& prefs);
    static void SetUnlockRandomSkinPrice(engine::Preferences& prefs, float price);

    struct Parts {
        ShopNavigationController* Navigation = nullptr;
        std::vector<ShopGridUnit*> Grids;
        engine::Image* BlockRaycastImage = nullptr;
        engine::Text* PriceForUnlock = nullptr;
    };
    void SetParts(const Parts& parts);
    void Construct(GameSaveManager& gameSaveManager, ShopService& shopService);

    // Shows the price and fills the pages.
    void OnCreated() override;
    void Init();
    void UpdateShopUI();
    // The character wears the equipped skins again (after try-ons).
    void UpdatePlayerSkins();

    // The buy buttons' handlers.
    void UnlockRandomForCoins();
    void UnlockRandomSkinReward();
    // The video's callback: reports the reward, then unlocks.
    void UnlockRandomSkinRewardComplete();
    // Starts the roulette on the page on view.
    void UnlockRandomSkin();

    GameSaveManager& GetGameSaveManager() const { return *_gameSaveManager; }
    const std::vector<engine::Ref<ShopItemButton>>& ShopItemsWeapon() const { return _shopItemsWeapon; }
    const std::vector<engine::Ref<ShopItemButton>>& ShopItemsSkin() const { return _shopItemsSkin; }
    const std::vector<engine::Ref<ShopGridUnit>>& Grids() const { return _shopGridUnits; }
    bool IsRouletteRunning() const { return _roulette.IsRunning(); }
    // The last roulette: how many highlights it showed and which skin it gave.
    int LastRouletteTicks() const { return _lastRouletteTicks; }
    std::optional<int> LastWinnerId() const { return _lastWinnerId; }

private:
    engine::Preferences& Prefs() const;
    void ShowPrice();
    void SetBlocking(bool blocking);
    engine::Sequence Roulette(engine::Ref<ShopGridUnit> page);
    void FinishRoulette();
    void FillPages(SkinType skinType, int firstGrid);

    GameSaveManager* _gameSaveManager = nullptr;
    ShopService* _shopService = nullptr;
    engine::Ref<ShopNavigationController> _shopNavigationController;
    std::vector<engine::Ref<ShopGridUnit>> _shopGridUnits;
    engine::Ref<engine::Image> _blockRaycastImage;
    engine::Ref<engine::Text> _priceForUnlock;
    std::vector<engine::Ref<ShopItemButton>> _shopItemsWeapon;
    std::vector<engine::Ref<ShopItemButton>> _shopItemsSkin;
    engine::SequenceHandle _roulette;
    int _lastRouletteTicks = 0;
    std::optional<int> _lastWinnerId;
};

}  // namespace game
