/*
 * Wires each CopyLimb below the entity: its joint to the nearest rigid body above it, and its
 * target to the transform of the same name in the animated body. The limbs and the animated body
 * must exist before Setup runs.
 */
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"

#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/ragdoll/CopyLimb.h"

namespace game {

void SetupPhysicalBody::Setup() {
    engine::Transform* animatedBody = AnimatedBody();
    for (CopyLimb* limb : GetEntity().GetComponentsInChildren<CopyLimb>(true)) {
        engine::ConfigurableJoint* joint = limb->GetComponent<engine::ConfigurableJoint>();
        limb->SetConfigurableJoint(joint);
        // The search starts at the limb's parent, since starting at the limb could find its own
        // rigid body and join it to itself.
        if (joint) joint->SetConnectedBody(FindRigidbodyInParent(limb->GetTransform().Parent()));
        // Without an animated body the joints are still connected, but targets keep their values.
        if (!animatedBody) continue;
        engine::Transform* target = FindInChild(*animatedBody, limb->GetEntity().Name());
        limb->SetTargetLimb(target);
        if (target) engine::Log::Debug("SetupPhysicalBody: {} follows {}", limb->GetEntity().Name(), target->GetEntity().Name());
    }
}

engine::RigidBody* SetupPhysicalBody::FindRigidbodyInParent(engine::Transform* transform) {
    for (engine::Transform* node = transform; node; node = node->Parent()) {
        if (auto* body = node->GetEntity().GetComponent<engine::RigidBody>()) return body;
    }
    return nullptr;
}

engine::Transform* SetupPhysicalBody::FindInChild(engine::Transform& transform, std::string_view name) {
    for (engine::Transform* child : transform.Children()) {
        // A child's whole branch is searched before its next sibling, so with repeated names the
        // first in that order wins.
        if (child->GetEntity().Name() == name) return child;
        if (engine::Transform* found = FindInChild(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace game
