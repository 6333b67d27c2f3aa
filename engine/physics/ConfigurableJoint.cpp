/*
 * Builds a Bullet six-axis constraint between the body on this entity and a connected body or the
 * world, and keeps it in step with the settings. Setters of bodies, anchors, axes and collision go
 * through Rebuild, which tears the constraint down and tries to make it again. Setters of motions,
 * limits, drives and targets write to the living constraint; without one they only store the
 * value, and TryBuild applies it later. A joint whose rebuild fails reports itself to PhysicsWorld
 * as waiting.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/DriveConstraint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

// The Y angle is the middle one of Bullet's X-Y-Z decomposition and must stay short of 90.
constexpr float kMaxAngularY = 89.0f;
constexpr float kMaxAngularZ = 179.0f;

// The joint's axes in the entity's frame: X along the axis, Y along the secondary axis made
// perpendicular to it, Z their cross product.
glm::quat JointAxes(const glm::vec3& axis, const glm::vec3& secondary) {
    // An axis of no length falls back to X.
    glm::vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    // Drops the part of the secondary axis that lies along x: with x = (1, 0, 0), a secondary of
    // (1, 1, 0) becomes (0, 1, 0).
    glm::vec3 y = secondary - x * glm::dot(secondary, x);
    // A secondary axis that is zero or parallel to x leaves nothing to use. Y takes its place, or
    // X when x itself lies close to Y, again made perpendicular.
    if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) - x * x.y : glm::vec3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

JointDrive Sanitized(JointDrive drive) {
    drive.PositionSpring = std::max(0.0f, drive.PositionSpring);
    drive.PositionDamper = std::max(0.0f, drive.PositionDamper);
    drive.MaximumForce = std::max(0.0f, drive.MaximumForce);
    return drive;
}

}  // namespace

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
    if (_physics) _physics->Unregister(*this);
}

void ConfigurableJoint::OnEnabled() {
    if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Register(*this);
}

void ConfigurableJoint::OnDisabled() {
    if (_physics) _physics->Unregister(*this);
}

RigidBody* ConfigurableJoint::ConnectedBody() const { return _connected.Get(); }

void ConfigurableJoint::SetConnectedBody(RigidBody* body) {
    _connected = Ref<RigidBody>(body);
    Rebuild();
}

void ConfigurableJoint::SetAnchor(const glm::vec3& local) {
    _anchor = local;
    Rebuild();
}

void ConfigurableJoint::SetConnectedAnchor(const glm::vec3& point) {
    _connectedAnchor = point;
    // Left on, automatic matching would overwrite the given point at the next build.
    _autoConnectedAnchor = false;
    Rebuild();
}

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    // Turning this off keeps the point matched by the last build, since TryBuild stores it in
    // _connectedAnchor.
    _autoConnectedAnchor = automatic;
    Rebuild();
}

void ConfigurableJoint::SetAxis(const glm::vec3& local) {
    _axis = local;
    Rebuild();
}

void ConfigurableJoint::SetSecondaryAxis(const glm::vec3& local) {
    _secondaryAxis = local;
    Rebuild();
}

void ConfigurableJoint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Rebuild();
}

void ConfigurableJoint::SetMotion(int axis, JointMotion motion) {
    // Axes 0 to 2 are linear and 3 to 5 angular. The drives are applied again too, because a
    // locked axis gets no spring or damper.
    _motion[axis] = motion;
    ApplyLimits();
    ApplyDrives();
}

void ConfigurableJoint::SetLinearLimit(float distance) {
    _linearLimit = std::max(0.0f, distance);
    ApplyLimits();
}

void ConfigurableJoint::SetLowAngularXLimit(float degrees) {
    // The low and high limits may be set in either order; ApplyLimits sorts them.
    _lowAngularX = std::clamp(degrees, -180.0f, 180.0f);
    ApplyLimits();
}

void ConfigurableJoint::SetHighAngularXLimit(float degrees) {
    _highAngularX = std::clamp(degrees, -180.0f, 180.0f);
    ApplyLimits();
}

void ConfigurableJoint::SetAngularYLimit(float degrees) {
    _angularY = std::clamp(degrees, 0.0f, kMaxAngularY);
    ApplyLimits();
}

void ConfigurableJoint::SetAngularZLimit(float degrees) {
    _angularZ = std::clamp(degrees, 0.0f, kMaxAngularZ);
    ApplyLimits();
}

void ConfigurableJoint::SetDrive(int index, const JointDrive& drive) {
    _drives[index] = Sanitized(drive);
    ApplyDrives();
}

void ConfigurableJoint::SetTargetRotation(const glm::quat& rotation) {
    _targetRotation = glm::normalize(rotation);
    ApplyDrives();
}

void ConfigurableJoint::SetTargetPosition(const glm::vec3& position) {
    _targetPosition = position;
    ApplyDrives();
}

RigidBody* ConfigurableJoint::OwnBody() const {
    for (const auto& component : GetEntity().Components()) {
        auto* body = ComponentCast<RigidBody>(component.get());
        // Both tests matter: the body must belong to the joint's own physics world and be in it at
        // present.
        if (body && body->_physics == _physics && body->IsInWorld()) return body;
    }
    return nullptr;
}

bool ConfigurableJoint::TryBuild() {
    if (_constraint) return true;
    if (!_physics) return false;
    RigidBody* own = OwnBody();
    RigidBody* connected = _connected.Get();  // a connected body that is gone leaves the joint on the world
    // Not an error: a body may join later, and the joint can then be built by another call.
    if (!own || (connected && (connected->_physics != _physics || !connected->IsInWorld()))) return false;
    if (connected == own) {
        Log::Error("the joint on {} cannot connect its body to itself", GetEntity().Name());
        return false;
    }

    // The joint frame, in the world, where the bodies stand now.
    const Transform& transform = GetTransform();
    const glm::quat axes = JointAxes(_axis, _secondaryAxis);
    const glm::quat frameRotation = transform.Rotation() * axes;
    const glm::vec3 anchor = transform.TransformPoint(_anchor);
    glm::vec3 connectedAnchor = _connectedAnchor;
    if (connected) {
        const Transform& other = connected->GetTransform();
        // Stored in the connected entity's local space, so that ConnectedAnchor reports the
        // matched point. The next line takes it back to the world, which is also the path of an
        // anchor set by hand.
        if (_autoConnectedAnchor) _connectedAnchor = other.InverseTransformPoint(anchor);
        connectedAnchor = other.TransformPoint(_connectedAnchor);
        const glm::quat inverseOther = glm::inverse(other.Rotation());
        // Both frames come from the same world rotation, so the joint's angles start at 0 in the
        // pose the bodies have now.
        _connectedFrameRotation = inverseOther * frameRotation;
        // Undoes rotation and position but not scale, because Bullet's bodies carry none;
        // _framePosition below is measured likewise.
        _connectedFramePosition = inverseOther * (connectedAnchor - other.Position());
    } else {
        if (_autoConnectedAnchor) _connectedAnchor = anchor;
        _connectedFrameRotation = frameRotation;
        _connectedFramePosition = _connectedAnchor;
    }
    _frameRotation = axes;
    _framePosition = glm::inverse(transform.Rotation()) * (anchor - transform.Position());

    // The connected body is Bullet's body A and the joint's own body is B; without a connected
    // body, the fixed body stands for the world.
    btRigidBody& bodyA = connected ? connected->Backend() : _physics->FixedBody();
    // The identity frames are placeholders. RefreshFrames sets the real ones, but needs
    // _constraint and _builtBody to be there first.
    _constraint = std::make_unique<DriveConstraint>(bodyA, own->Backend(), btTransform::getIdentity(),
                                                    btTransform::getIdentity(), RO_XYZ);
    _builtBody = own;
    _builtConnected = connected;
    RefreshFrames();
    ApplyLimits();
    ApplyDrives();
    // Added once frames, limits and drives are in place. Bullet's flag disables collision between
    // the linked bodies, hence the negation.
    _physics->Backend().addConstraint(_constraint.get(), !_enableCollision);
    own->_joints.push_back(this);
    // Called after the joint has entered the body's list, just as TearDown calls it after the
    // joint has left.
    own->ApplyActivation();
    if (connected) {
        connected->_joints.push_back(this);
        connected->ApplyActivation();
    }
    return true;
}

void ConfigurableJoint::TearDown() {
    if (!_constraint) return;
    // Bullet keeps a raw pointer to the constraint, so it has to let go before the reset below
    // destroys it.
    _physics->Backend().removeConstraint(_constraint.get());
    for (RigidBody* body : {_builtBody, _builtConnected}) {
        // _builtConnected is null for a joint to the world.
        if (!body) continue;
        std::erase(body->_joints, this);
        body->ApplyActivation();
    }
    _constraint.reset();
    _builtBody = nullptr;
    _builtConnected = nullptr;
    _physics->JointWaiting();
}

void ConfigurableJoint::Rebuild() {
    // Outside a physics world the new setting is merely kept for a later build.
    if (!_physics) return;
    TearDown();
    // TearDown returns early when there was no constraint, so a failed build has to report the
    // joint here.
    if (!TryBuild()) _physics->JointWaiting();
}

void ConfigurableJoint::RefreshFrames() {
    if (!_constraint) return;
    // Bullet places a body by its centre of mass, so the offset is taken off: a frame at (0, 2, 0)
    // with the centre at (0, 0.5, 0) goes in as (0, 1.5, 0). The rotation needs no change.
    const btTransform frameB = ToBullet(_framePosition - _builtBody->_comOffset, _frameRotation);
    const glm::vec3 offsetA = _builtConnected ? _builtConnected->_comOffset : glm::vec3(0.0f);
    const btTransform frameA = ToBullet(_connectedFramePosition - offsetA, _connectedFrameRotation);
    _constraint->setFrames(frameA, frameB);
}

void ConfigurableJoint::ApplyLimits() {
    if (!_constraint) return;
    for (int axis = 0; axis < 3; ++axis) {
        switch (_motion[axis]) {
            // Equal limits lock an axis in Bullet, and a lower limit above the upper one, as for
            // Free below, releases it.
            case JointMotion::Locked: _constraint->setLimit(axis, 0.0f, 0.0f); break;
            case JointMotion::Limited: _constraint->setLimit(axis, -_linearLimit, _linearLimit); break;
            case JointMotion::Free: _constraint->setLimit(axis, 1.0f, -1.0f); break;
        }
    }
    // Y and Z have one limit each, used both ways; only X can be lopsided.
    const float low[3] = {std::min(_lowAngularX, _highAngularX), -_angularY, -_angularZ};
    const float high[3] = {std::max(_lowAngularX, _highAngularX), _angularY, _angularZ};
    for (int i = 0; i < 3; ++i) {
        const int axis = 3 + i;
        switch (_motion[axis]) {
            case JointMotion::Locked: _constraint->setLimit(axis, 0.0f, 0.0f); break;
            // Bullet measures its angles the other way round.
            case JointMotion::Limited:
                // Negates and swaps the pair: -30 to 60 degrees becomes -60 to 30 in Bullet's
                // sense.
                _constraint->setLimitReversed(axis, glm::radians(low[i]), glm::radians(high[i]));
                break;
            case JointMotion::Free: _constraint->setLimit(axis, 1.0f, -1.0f); break;
        }
    }
    // A sleeping body would not react to the new limits until something else woke it.
    if (_builtBody) _builtBody->WakeUp();
}

void ConfigurableJoint::ApplyDrives() {
    if (!_constraint) return;
    // The joint turns the body to the inverse of the target rotation, as in the joints authored
    // content is made for.
    btVector3 angles;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBullet(glm::inverse(_targetRotation))), angles);
    for (int axis = 0; axis < 6; ++axis) {
        // There are five drives for six axes: angular Y (4) and angular Z (5) share the last one.
        const JointDrive& drive = _drives[std::min(axis, 4)];
        // A locked axis gets neither spring nor damper, so its drive cannot pull against the lock.
        const bool free = _motion[axis] != JointMotion::Locked;
        DriveConstraint::Drive applied;
        applied.Spring = free ? drive.PositionSpring : 0.0f;
        applied.Damper = free ? drive.PositionDamper : 0.0f;
        applied.MaxForce = drive.MaximumForce;
        // Linear targets are distances along the joint's axes, angular ones are radians from the
        // decomposition above.
        applied.Target = axis < 3 ? _targetPosition[axis] : float(angles[axis - 3]);
        _constraint->SetDrive(axis, applied);
    }
    if (_builtBody) _builtBody->WakeUp();
}

}  // namespace engine
