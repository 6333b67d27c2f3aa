#pragma once

#include "engine/sequence/Sequence.h"
#include "game/gameplay/enemy/EnemyRangeWeapon.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace game {

// A gunman: from the level's start it fires at the player every few seconds (a random wait between
// the cooldowns each time) until the level ends or it dies. Losing its gun does not stop it: the
// fallen gun goes on firing from where it lies.
class EnemyShooter : public EnemyType {
public:
    static constexpr float kDefaultMinCooldown = 2.0f;
    static constexpr float kDefaultMaxCooldown = 4.0f;

    EnemyRangeWeapon* Weapon() const { return _weapon.Get(); }
    void SetWeapon(EnemyRangeWeapon& weapon) { _weapon = weapon; }
    void SetCooldowns(float minSeconds, float maxSeconds);
    float MinCooldown() const { return _minCooldown; }
    float MaxCooldown() const { return _maxCooldown; }
    bool IsAttacking() const { return _attack.IsRunning(); }

    void DestroyWeapon();

    void Attack() override;
    void OnDeath() override;

    void OnCreated() override;

private:
    void StartAttack();
    void StopAttack();
    engine::Sequence AttackLoop();

    engine::Ref<EnemyRangeWeapon> _weapon;
    float _minCooldown = kDefaultMinCooldown;
    float _maxCooldown = kDefaultMaxCooldown;
    engine::SequenceHandle _attack;
    bool _isDead = false;
};

}  // namespace game
