#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"

namespace game {

class ILava;

// One limb of a physical body: its rigid body, collider and joint to the parent limb, and the
// entry point for the damage the limb takes. The player's and the enemies' limbs differ in where
// that damage goes.
class RagdollCollider : public engine::Component {
public:
    engine::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    engine::Collider* Collider() const { return _collider.Get(); }
    engine::ConfigurableJoint* Joint() const { return _joint.Get(); }
    bool IsApplyDamageFromLava() const { return _isApplyDamageFromLava; }
    void SetApplyDamageFromLava(bool apply) { _isApplyDamageFromLava = apply; }

    // Takes the limb's own rigid body, collider and joint where they are unset.
    void Init();
    virtual void ApplyDamage(float value) = 0;

    void OnCreated() override { Init(); }

protected:
    // The lava on the other side of a contact, when this limb takes lava damage and there is one.
    const ILava* LavaTouched(const engine::Contact& contact) const;
    // Lava damage of one contact report: a step's worth of the lava's damage per second.
    void ApplyLavaDamage(const engine::Contact& contact);

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::ConfigurableJoint> _joint;
    bool _isApplyDamageFromLava = false;
};

}  // namespace game
