/*
 * Switches contact damage with the level's events: on at its start, off when it is completed or
 * failed.
 */
#include "game/gameplay/enemy/EnemyDamagingCollider.h"

#include "game/base/EventManager.h"

namespace game {

void EnemyDamagingCollider::OnCreated() {
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyDamagingCollider::EnableCollider);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyDamagingCollider::DisableCollider);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyDamagingCollider::DisableCollider);
}

void EnemyDamagingCollider::EnableCollider() {
    if (!_isLost) _isActive = true;
}

void EnemyDamagingCollider::DisableCollider() { _isActive = false; }

void EnemyDamagingCollider::DisableForGood() {
    // Clearing the active flag alone would last only until the next LevelStart, which checks this
    // one.
    _isLost = true;
    _isActive = false;
}

}  // namespace game
