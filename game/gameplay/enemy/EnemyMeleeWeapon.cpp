/*
 * Switches a melee weapon on and off with the level's events until it is destroyed.
 */
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"

#include "game/base/EventManager.h"

namespace game {

void EnemyMeleeWeapon::OnCreated() {
    EnemyWeapon::OnCreated();
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyMeleeWeapon::EnableWeapon);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyMeleeWeapon::DisableWeapon);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyMeleeWeapon::DisableWeapon);
}

void EnemyMeleeWeapon::EnableWeapon() {
    // LevelStart can arrive after the weapon was let go, and this check is what keeps it off then.
    if (!_isDestroyed) _isActive = true;
}

void EnemyMeleeWeapon::DisableWeapon() { _isActive = false; }

void EnemyMeleeWeapon::Destroy() {
    EnemyWeapon::Destroy();
    _isDestroyed = true;
    _isActive = false;
}

}  // namespace game
