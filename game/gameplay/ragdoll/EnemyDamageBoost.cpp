/*
 * Reads the preference anew on each call, so a changed value counts from the next one.
 */
#include "game/gameplay/ragdoll/EnemyDamageBoost.h"

#include "game/core/GameSystems.h"

namespace game {

float EnemyDamageBoost(const engine::World& world) {
    GameSystems* systems = GameSystems::Of(world);
    return systems ? systems->Prefs().GetFloat("EnemyDamageBoost", 0.0f) : 0.0f;
}

}  // namespace game
