/*
 * Level events drive the gun: level start launches a sequence that waits and shoots in turn, while
 * level completion, level failure or death stops it. The sequence handle and the death flag are
 * the state these handlers share.
 */
#include "game/gameplay/enemy/EnemyShooter.h"

#include "engine/core/World.h"
#include "game/base/EventManager.h"

#include <algorithm>

namespace game {

// Sorts the bounds, so 4 and 2 are stored as 2 and 4 and the random range is never inverted.
void EnemyShooter::SetCooldowns(float minSeconds, float maxSeconds) {
    _minCooldown = std::min(minSeconds, maxSeconds);
    _maxCooldown = std::max(minSeconds, maxSeconds);
}

void EnemyShooter::OnCreated() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->SetShooter(*this);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyShooter::StartAttack);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyShooter::StopAttack);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyShooter::StopAttack);
}

void EnemyShooter::StartAttack() {
    if (_isDead) return;
    // Without this stop a repeated level start would leave two loops shooting.
    _attack.Stop();
    _attack = StartSequence(AttackLoop());
}

void EnemyShooter::StopAttack() { _attack.Stop(); }

engine::Sequence EnemyShooter::AttackLoop() {
    // A loop rather than a sequence that starts its successor: clang reads that as endless recursion.
    while (true) {
        co_await engine::Wait(GetWorld().GetRandom().Range(_minCooldown, _maxCooldown));
        Attack();
    }
}

void EnemyShooter::Attack() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->Shoot();
}

// The reference is not cleared, so the attack loop can still shoot through it while it resolves.
void EnemyShooter::DestroyWeapon() {
    if (EnemyRangeWeapon* weapon = _weapon.Get()) weapon->Destroy();
}

void EnemyShooter::OnDeath() {
    _isDead = true;
    DestroyWeapon();
    StopAttack();
}

}  // namespace game
