/*
 * Sorts an enemy limb's contacts into strikes and lava, and hands the strikes to the body part.
 */
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"

#include "engine/core/Entity.h"

namespace game {

void EnemyRagdollCollider::ApplyDamage(float value) {
    if (RagdollBodyPart* part = _enemyBodyPart.Get()) part->ApplyDamage(value);
}

void EnemyRagdollCollider::ApplyDamageFromPlayer(const engine::Contact& collision, float value) {
    if (RagdollBodyPart* part = _enemyBodyPart.Get()) part->ApplyDamageFromPlayer(collision, value);
}

void EnemyRagdollCollider::OnContactBegin(const engine::Contact& contact) {
    const engine::Entity* other = contact.OtherEntity.Get();
    // The mask has one bit per layer; at its default of 0 no contact is a strike.
    if (other && (_applyDamageLayers & engine::LayerBit(other->Layer())) != 0) {
        ApplyDamageFromPlayer(contact, kStrikeBaseValue);
    }
    // Outside the layer test, so lava needs no place in the mask.
    ApplyLavaDamage(contact);
}

void EnemyRagdollCollider::OnContactStay(const engine::Contact& contact) { ApplyLavaDamage(contact); }

}  // namespace game
