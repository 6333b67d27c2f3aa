/*
 * Level start launches a repeating wait-and-throw sequence, which ends on level completion, level
 * failure or death. Each throw goes through the weapon reference and is skipped when that is
 * empty.
 */
#include "game/gameplay/enemy/EnemyThrower.h"

#include "engine/core/World.h"
#include "game/base/EventManager.h"

#include <algorithm>

namespace game {

void EnemyThrower::SetCooldowns(float minSeconds, float maxSeconds) {
    _minCooldown = std::min(minSeconds, maxSeconds);
    _maxCooldown = std::max(minSeconds, maxSeconds);
}

void EnemyThrower::OnCreated() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->SetShooter(*this);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyThrower::StartAttack);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyThrower::StopAttack);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyThrower::StopAttack);
}

void EnemyThrower::StartAttack() {
    if (_isDead) return;
    // Ends the running loop first, so that a second level start does not double the throws.
    _attack.Stop();
    _attack = StartSequence(AttackLoop());
}

void EnemyThrower::StopAttack() { _attack.Stop(); }

engine::Sequence EnemyThrower::AttackLoop() {
    // A loop rather than a sequence that starts its successor: clang reads that as endless recursion.
    while (true) {
        // The wait precedes the throw, so nothing flies at the very moment the level starts.
        co_await engine::Wait(GetWorld().GetRandom().Range(_minCooldown, _maxCooldown));
        Attack();
    }
}

void EnemyThrower::Attack() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->Shoot();
}

void EnemyThrower::OnDeath() {
    // Stays set, so a later level start cannot revive the attack.
    _isDead = true;
    StopAttack();
}

}  // namespace game
