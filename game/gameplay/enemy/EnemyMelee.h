#pragma once

#include "game/gameplay/enemy/BodyPartType.h"
#include "game/gameplay/enemy/EnemyDamagingCollider.h"
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace game {

// A sword fighter: weapons in one or both hands and fists that hurt. Losing an arm takes that
// side's weapon and fist; dying drops both.
class EnemyMelee : public EnemyType {
public:
    struct Side {
        EnemyMeleeWeapon* Weapon = nullptr;
        EnemyDamagingCollider* Fist = nullptr;
    };
    void SetLeft(const Side& side);
    void SetRight(const Side& side);
    EnemyMeleeWeapon* WeaponLeft() const { return _weaponLeft.Get(); }
    EnemyMeleeWeapon* WeaponRight() const { return _weaponRight.Get(); }
    EnemyDamagingCollider* DamagingColliderLeft() const { return _enemyDamagingColliderLeft.Get(); }
    EnemyDamagingCollider* DamagingColliderRight() const { return _enemyDamagingColliderRight.Get(); }

    void DestroyWeapon(BodyPartType bodyPartType);

    void Attack() override {}
    void OnDeath() override;

private:
    static void Lose(const engine::Ref<EnemyMeleeWeapon>& weapon, const engine::Ref<EnemyDamagingCollider>& fist);

    engine::Ref<EnemyMeleeWeapon> _weaponLeft;
    engine::Ref<EnemyMeleeWeapon> _weaponRight;
    engine::Ref<EnemyDamagingCollider> _enemyDamagingColliderRight;
    engine::Ref<EnemyDamagingCollider> _enemyDamagingColliderLeft;
};

}  // namespace game
