#pragma once

#include "engine/sequence/Sequence.h"
#include "game/gameplay/enemy/EnemyRangeWeapon.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace game {

// A bomb thrower: from the level's start it lobs a bomb at the player every few seconds (a random
// wait between the cooldowns) until the level ends or it dies. It throws from over its head, so a
// lost arm does not stop it.
class EnemyThrower : public EnemyType {
public:
    EnemyRangeWeapon* Weapon() const { return _weapon.Get(); }
    void SetWeapon(EnemyRangeWeapon& weapon) { _weapon = weapon; }
    void SetCooldowns(float minSeconds, float maxSeconds);
    bool IsAttacking() const { return _attack.IsRunning(); }

    void Attack() override;
    void OnDeath() override;

    void OnCreated() override;

private:
    void StartAttack();
    void StopAttack();
    engine::Sequence AttackLoop();

    engine::Ref<EnemyRangeWeapon> _weapon;
    float _minCooldown = 2.5f;
    float _maxCooldown = 4.0f;
    engine::SequenceHandle _attack;
    bool _isDead = false;
};

}  // namespace game
