/*
 * Finds a limb's physics components and turns contact with lava into damage, leaving ApplyDamage
 * to the derived limb.
 */
#include "game/gameplay/ragdoll/RagdollCollider.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "game/gameplay/ragdoll/DamageSources.h"

namespace game {

void RagdollCollider::Init() {
    // Only unset references are filled, so repeated calls keep earlier ones.
    if (!_rigidbody) _rigidbody = GetComponent<engine::RigidBody>();
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (!_joint) _joint = GetComponent<engine::ConfigurableJoint>();
}

const ILava* RagdollCollider::LavaTouched(const engine::Contact& contact) const {
    if (!_isApplyDamageFromLava) return nullptr;
    const std::vector<ILava*> lava = FindOnOther<ILava>(contact);
    return lava.empty() ? nullptr : lava.front();
}

void RagdollCollider::ApplyLavaDamage(const engine::Contact& contact) {
    // With a step of 0.02 s, lava of 50 per second deals 1 per report.
    if (const ILava* lava = LavaTouched(contact)) ApplyDamage(GetTime().FixedDeltaTime() * lava->DamagePerSec());
}

}  // namespace game
