#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Every signal of the game's event bus. The numbers are part of the debug tools' contract
// (the counter events 16 to 24 are raised together, in numeric order).
enum class EventName : int32_t {
    LevelLoadingStart = 0,
    LevelLoadingCompleted = 1,
    LevelStart = 2,
    LevelComplete = 3,
    LevelFail = 4,
    Reset = 5,
    PurchaseComplete = 6,
    EnemyDeath = 7,
    DamageUpgrade = 8,
    HealthUpgrade = 9,
    CoinUpgrade = 10,
    UpdateWeaponSkin = 11,
    UpdateBodyFormSkin = 12,
    UpdateCurrency = 13,
    BuyNewBody = 14,
    BuyNewWeapon = 15,
    DeathEnemy = 16,
    BlocksCollected = 17,
    BoxesDestroyed = 18,
    RageModeUsed = 19,
    CoinsCollected = 20,
    AdsViewed = 21,
    CompletedLevels = 22,
    Headshots = 23,
    HitsCount = 24,
    ShowNoAdPopup = 25,
    PlayerApplyDamage = 26,
};

inline constexpr int kEventNameCount = 27;

std::string_view ToString(EventName name);

}  // namespace game
