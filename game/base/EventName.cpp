/*
 * Gives an event's printable name by using its number as an index into a table.
 */
#include "game/base/EventName.h"

#include <array>

namespace game {

std::string_view ToString(EventName name) {
    // The order must follow the enum's numbers: DeathEnemy is 16 and reads names[16]. A string
    // left out would leave an empty name at the end.
    static constexpr std::array<std::string_view, kEventNameCount> names = {
        "LevelLoadingStart", "LevelLoadingCompleted", "LevelStart",       "LevelComplete",    "LevelFail",
        "Reset",             "PurchaseComplete",      "EnemyDeath",       "DamageUpgrade",    "HealthUpgrade",
        "CoinUpgrade",       "UpdateWeaponSkin",      "UpdateBodyFormSkin", "UpdateCurrency", "BuyNewBody",
        "BuyNewWeapon",      "DeathEnemy",            "BlocksCollected",  "BoxesDestroyed",   "RageModeUsed",
        "CoinsCollected",    "AdsViewed",             "CompletedLevels",  "Headshots",        "HitsCount",
        "ShowNoAdPopup",     "PlayerApplyDamage"};
    auto index = static_cast<size_t>(name);
    // A negative number turns into a huge index, so this one test covers both ends.
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

}  // namespace game
