/*
 * Stores a weapon and a fist for each side and gives them up together, for one arm or for both on
 * death.
 */
#include "game/gameplay/enemy/EnemyMelee.h"

namespace game {

void EnemyMelee::SetLeft(const Side& side) {
    _weaponLeft = side.Weapon;
    _enemyDamagingColliderLeft = side.Fist;
}

void EnemyMelee::SetRight(const Side& side) {
    _weaponRight = side.Weapon;
    _enemyDamagingColliderRight = side.Fist;
}

// Either reference may be empty, so a side can have a fist without a weapon or the other way
// round.
void EnemyMelee::Lose(const engine::Ref<EnemyMeleeWeapon>& weapon, const engine::Ref<EnemyDamagingCollider>& fist) {
    if (weapon) weapon->Destroy();
    // A lost hand stays harmless even if the level is started again by a revive.
    if (fist) fist->DisableForGood();
}

void EnemyMelee::DestroyWeapon(BodyPartType bodyPartType) {
    switch (bodyPartType) {
        case BodyPartType::ArmRight: Lose(_weaponRight, _enemyDamagingColliderRight); break;
        case BodyPartType::ArmLeft: Lose(_weaponLeft, _enemyDamagingColliderLeft); break;
        case BodyPartType::Other: break;
    }
}

// A side lost earlier passes through Lose again while its references still resolve, so both calls
// there must bear being repeated.
void EnemyMelee::OnDeath() {
    Lose(_weaponLeft, _enemyDamagingColliderLeft);
    Lose(_weaponRight, _enemyDamagingColliderRight);
}

}  // namespace game
