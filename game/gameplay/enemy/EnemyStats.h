#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

// The enemies' difficulty factors, kept in the device preferences so that they hold between runs:
// each level played adds EnemyHealthBoost of an enemy's health and EnemyDamageBoost of the damage
// the player takes. When created it takes the factors of the remote difficulty setting.
class EnemyStats : public engine::Component {
public:
    static constexpr const char* kHealthBoostKey = "EnemyHealthBoost";
    static constexpr const char* kDamageBoostKey = "EnemyDamageBoost";

    // 0 when the key is missing or the world has no preferences.
    static float EnemyHealthBoost(const engine::World& world);
    static float EnemyDamageBoost(const engine::World& world);
    static void SetEnemyHealthBoost(const engine::World& world, float boost);
    static void SetEnemyDamageBoost(const engine::World& world, float boost);

    // Stores the factors of a difficulty setting: 0 and 1 none, 2 and 3 rising; any other value
    // leaves the stored factors as they are.
    static void ApplyDifficulty(const engine::World& world, int setting);

    void OnCreated() override;
};

}  // namespace game
