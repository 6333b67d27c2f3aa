#include "game/gameplay/enemy/JumpToTarget.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kLeapShare = 0.6f;

}  // namespace

JumpToTarget::JumpToTarget(engine::Transform& target, engine::RigidBody& centerOfMass, const Settings& settings)
    : _target(target.GetEntity()), _centerOfMass(centerOfMass), _settings(settings) {
    _start = _home = centerOfMass.GetTransform().Position();
    // The root joint's axes are the body's own, as the body stood when the joint was made.
    _jointFrame = centerOfMass.GetTransform().Rotation();
}

void JumpToTarget::Move() {
    engine::RigidBody* body = _centerOfMass.Get();
    engine::Entity* target = _target.Get();
    if (!body || !target) return;
    glm::vec3 flat = target->GetTransform().Position() - body->GetTransform().Position();
    flat.y = 0.0f;
    const float distance = glm::length(flat);
    const float step = std::min(_settings.Hop, distance - _settings.StopDistance);
    if (step <= 0.05f) return;
    const glm::vec3 direction = flat / distance;
    _home += direction * step;
    _home.y = _start.y;
    if (auto* joint = body->GetComponent<engine::ConfigurableJoint>(); joint && !joint->ConnectedBody()) {
        joint->SetTargetPosition(glm::inverse(_jointFrame) * (_home - _start));
    }
    const float airSeconds = std::max(2.0f * _settings.JumpUp / kGravity, 0.2f);
    // Part of the way by the leap itself; the root joint's pull towards the new place does the rest.
    const glm::vec3 leap = direction * (kLeapShare * step / airSeconds) + glm::vec3(0.0f, _settings.JumpUp, 0.0f);
    // The whole body leaps, not the hip alone: every limb hangs below the hip.
    for (engine::RigidBody* limb : body->GetEntity().GetComponentsInChildren<engine::RigidBody>()) {
        limb->WakeUp();
        limb->AddForce(leap, engine::ForceMode::VelocityChange);
    }
}

}  // namespace game
