#pragma once

#include "engine/core/World.h"

namespace game {

// The enemies' damage factor of the current difficulty, kept in the preferences under
// "EnemyDamageBoost" (0 when missing or when the world has no preferences).
float EnemyDamageBoost(const engine::World& world);

}  // namespace game
