/*
 * Turns the remote difficulty setting into two enemy factors and keeps them in the preferences.
 * Creating the component applies the setting; the static getters and setters work without an
 * instance, because the only state lies in the preferences reached through the world.
 */
#include "game/gameplay/enemy/EnemyStats.h"

#include "engine/log/Log.h"
#include "game/base/GameSystems.h"
#include "game/services/config/RemoteConfigs.h"

namespace game {

namespace {

// Null when the world has no game systems; Read then gives 0 and Write drops the value.
engine::Preferences* Prefs(const engine::World& world) {
    GameSystems* systems = GameSystems::Of(world);
    return systems ? &systems->Prefs() : nullptr;
}

float Read(const engine::World& world, const char* key) {
    engine::Preferences* prefs = Prefs(world);
    return prefs ? prefs->GetFloat(key, 0.0f) : 0.0f;
}

void Write(const engine::World& world, const char* key, float value) {
    if (engine::Preferences* prefs = Prefs(world)) prefs->SetFloat(key, value);
}

}  // namespace

float EnemyStats::EnemyHealthBoost(const engine::World& world) { return Read(world, kHealthBoostKey); }
float EnemyStats::EnemyDamageBoost(const engine::World& world) { return Read(world, kDamageBoostKey); }
void EnemyStats::SetEnemyHealthBoost(const engine::World& world, float boost) { Write(world, kHealthBoostKey, boost); }
void EnemyStats::SetEnemyDamageBoost(const engine::World& world, float boost) { Write(world, kDamageBoostKey, boost); }

void EnemyStats::ApplyDifficulty(const engine::World& world, int setting) {
    // Each known setting writes both factors, so going from 3 back to 1 replaces the stored 0.4
    // and 0.2 with 0.
    switch (setting) {
        case 0:
        case 1:
            SetEnemyHealthBoost(world, 0.0f);
            SetEnemyDamageBoost(world, 0.0f);
            break;
        case 2:
            SetEnemyHealthBoost(world, 0.2f);
            SetEnemyDamageBoost(world, 0.1f);
            break;
        case 3:
            SetEnemyHealthBoost(world, 0.4f);
            SetEnemyDamageBoost(world, 0.2f);
            break;
        default: break;
    }
    // Read back from the store, so the log shows the factors in force even when the setting
    // matched no case.
    engine::Log::Info("EnemyHealthBoost = {}", EnemyHealthBoost(world));
    engine::Log::Info("EnemyDamageBoost = {}", EnemyDamageBoost(world));
}

void EnemyStats::OnCreated() { ApplyDifficulty(GetWorld(), RemoteConfigs::CamDam_v14()); }

}  // namespace game
