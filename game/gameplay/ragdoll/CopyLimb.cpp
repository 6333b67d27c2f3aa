/*
 * Each physics step turns the bone's local rotation into a target for the limb's joint.
 */
#include "game/gameplay/ragdoll/CopyLimb.h"

namespace game {

void CopyLimb::OnCreated() {
    if (!_configurableJoint) _configurableJoint = GetComponent<engine::ConfigurableJoint>();
    if (_targetLimb) _targetInitialRotation = _targetLimb->GetTransform().LocalRotation();
}

void CopyLimb::OnStart() { _startRotation = GetTransform().LocalRotation(); }

void CopyLimb::OnPhysicsStep() {
    if (!_targetLimb || !_configurableJoint) return;
    const glm::quat target = _targetLimb->GetTransform().LocalRotation();
    // With the bone at the limb's starting rotation the product is identity, the joint's neutral
    // target.
    _configurableJoint->SetTargetRotation(glm::inverse(target) * _startRotation);
}

}  // namespace game
