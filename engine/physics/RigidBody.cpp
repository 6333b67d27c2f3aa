/*
 * Ties an entity to a Bullet rigid body and keeps the two poses in step. Setters store a value and
 * pass it to Bullet through the Apply methods, so settings made outside a physics world are kept.
 * RebuildShape turns the attached colliders into one shape, centre of mass and inertia. Around a
 * simulation step, PushPose hands Bullet the moves code has made and PullPose writes the simulated
 * pose back to the entity. Bullet puts a body's origin at its centre of mass, so poses crossing
 * between the two sides are shifted by `_comOffset`, which is in world units along the body's
 * axes.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseChange.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below these speeds (m/s, rad/s) for two seconds a body falls asleep.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;
// Bullet treats a mass of zero as static, so a dynamic body must keep some mass.
constexpr float kMinMass = 1e-4f;
// Step length assumed for damping while the body has no physics world to ask.
constexpr float kDefaultStep = 0.02f;

// One shared shape for bodies without colliders, because a Bullet body in the world needs a shape.
// It is static, so no body owns it or may delete it.
btCollisionShape* EmptyShape() {
    static btEmptyShape shape;
    return &shape;
}

// Bullet scales velocity by (1 - d)^step each step; this d divides it by (1 + step * drag).
float BulletDamping(float drag, float stepSeconds) {
    // Zero drag needs no damping, and returning here skips the power below. With drag 1 and a step
    // of 0.02 the result is 1 - 1.02^-50, about 0.63, and Bullet's 0.37^0.02 then divides the
    // velocity by 1.02. The step must be above zero.
    if (drag <= 0.0f) return 0.0f;
    const double h = stepSeconds;
    return float(1.0 - std::pow(1.0 + h * drag, -1.0 / h));
}

// Divides per axis. A divisor nearer zero than 1e-8, of either sign, becomes +1e-8, so a flattened
// axis gives a finite number instead of infinity or NaN.
glm::vec3 SafeDivide(const glm::vec3& value, const glm::vec3& by) {
    auto safe = [](float s) { return std::abs(s) < 1e-8f ? 1e-8f : s; };
    return value / glm::vec3(safe(by.x), safe(by.y), safe(by.z));
}

// Diagonal of R * diag(inertia) * R^T: a child's inertia turned into the body's axes.
glm::vec3 RotatedInertia(const glm::quat& rotation, const glm::vec3& inertia) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    glm::vec3 result(0.0f);
    for (int row = 0; row < 3; ++row) {
        // glm matrices are indexed by column first, so r[k][row] is row `row`, column k. A quarter
        // turn about z swaps the x and y inertias. The products off the diagonal are dropped,
        // since Bullet takes a diagonal inertia.
        for (int k = 0; k < 3; ++k) result[row] += r[k][row] * r[k][row] * inertia[k];
    }
    return result;
}

}  // namespace

RigidBody::RigidBody() {
    // There is no motion state (the nullptr): poses are copied by hand in PushPose and PullPose.
    // `_unitInertia` is the inertia of one kilogram, so it is scaled by the mass wherever Bullet
    // needs it.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, EmptyShape(), ToBullet(_unitInertia * _mass));
    _body = std::make_unique<btRigidBody>(info);
    // Lets code that gets this object back from Bullet find the engine's side of it, so `_info`
    // must live as long as the Bullet body.
    _body->setUserPointer(&_info);
    _body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    _info.Body = this;
    _info.DynamicBody = true;
    ApplyDamping();
}

RigidBody::~RigidBody() {
    // A body destroyed while still registered must leave the physics world first, or the world
    // would keep pointers to it and to its Bullet body.
    if (_physics) _physics->Unregister(*this);
}

void RigidBody::OnEnabled() {
    // Without a PhysicsWorld in the world the body stays unregistered: setters still store values,
    // but forces are ignored.
    if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Register(*this);
}

void RigidBody::OnDisabled() {
    if (_physics) _physics->Unregister(*this);
}

float RigidBody::StepSeconds() const { return _physics ? _physics->StepSeconds() : kDefaultStep; }

void RigidBody::SetMass(float kilograms) {
    // Written as a negated comparison so that NaN is caught too; std::max below then also yields
    // kMinMass for it. A positive mass under kMinMass is raised without a warning.
    if (!(kilograms > 0.0f)) Log::Warning("a rigid body's mass must be positive; {} becomes {}", kilograms, kMinMass);
    _mass = std::max(kMinMass, kilograms);
    ApplyMassProperties();
    WakeUp();
}

void RigidBody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    ApplyGravityFlag();
    WakeUp();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (_kinematic == kinematic) return;
    // Bullet keeps kinematic and dynamic bodies in different lists: the body leaves and rejoins.
    const bool inWorld = _inWorld;
    // This must come before the flags change, because Bullet uses them to tell which lists the
    // body is in.
    if (inWorld) _physics->Backend().removeRigidBody(_body.get());
    _kinematic = kinematic;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    ApplyMassProperties();
    ApplyGravityFlag();
    if (inWorld) {
        // Done before rejoining, so that the body enters the broadphase where its entity stands
        // now.
        PlaceBackendAtEntity();
        _physics->Backend().addRigidBody(_body.get());
    }
    ApplyActivation();
}

void RigidBody::SetDrag(float drag) {
    _drag = std::max(0.0f, drag);
    ApplyDamping();
}

void RigidBody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::max(0.0f, angularDrag);
    ApplyDamping();
}

glm::vec3 RigidBody::Velocity() const { return ToGlm(_body->getLinearVelocity()); }

void RigidBody::SetVelocity(const glm::vec3& metresPerSecond) {
    _body->setLinearVelocity(ToBullet(metresPerSecond));
    WakeUp();
}

glm::vec3 RigidBody::AngularVelocity() const { return ToGlm(_body->getAngularVelocity()); }

void RigidBody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    _body->setAngularVelocity(ToBullet(radiansPerSecond));
    WakeUp();
}

glm::vec3 RigidBody::CenterOfMass() const { return _centerOfMass; }

void RigidBody::SetCenterOfMass(const glm::vec3& local) {
    // From now on RebuildShape keeps this point instead of the colliders' centre, until
    // ResetCenterOfMass. It is in the entity's local units, before scale.
    _autoCenterOfMass = false;
    _centerOfMass = local;
    if (_inWorld) RebuildShape();
}

void RigidBody::ResetCenterOfMass() {
    _autoCenterOfMass = true;
    if (_inWorld) RebuildShape();
}

glm::vec3 RigidBody::WorldCenterOfMass() const {
    // In the world the origin of the Bullet body is the centre of mass itself. Outside it, the
    // point is worked out from the transform.
    if (_inWorld) return ToGlm(_body->getWorldTransform().getOrigin());
    return GetTransform().Position() + GetTransform().Rotation() * (_centerOfMass * GetTransform().LossyScale());
}

// In the world this is the physics pose, so a transform changed by code shows up here only once
// PushPose has handed it over.
glm::vec3 RigidBody::Position() const { return _inWorld ? EntityOriginFromBackend() : GetTransform().Position(); }

glm::quat RigidBody::Rotation() const { return _inWorld ? BackendRotation() : GetTransform().Rotation(); }

void RigidBody::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    ApplyConstraints();
}

void RigidBody::SetSolverIterations(int iterations) {
    _solverIterations = std::max(0, iterations);
    // Only marks the world's count as outdated; a negative request has become 0 above.
    if (_physics) _physics->SolverIterationsChanged();
}

void RigidBody::SetSolverVelocityIterations(int iterations) {
    _solverVelocityIterations = std::max(0, iterations);
    if (_physics) _physics->SolverIterationsChanged();
}

void RigidBody::SetContinuousCollision(bool continuous) {
    _continuous = continuous;
    ApplyContinuousCollision();
}

void RigidBody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!_inWorld || _kinematic) return;
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: _body->applyCentralForce(value); break;
        // Multiplying by the mass cancels Bullet's division by it: 3 m/s² on a 2 kg body is a
        // force of 6 N.
        case ForceMode::Acceleration: _body->applyCentralForce(value * _mass); break;
        case ForceMode::Impulse: _body->applyCentralImpulse(value); break;
        case ForceMode::VelocityChange:
            // Writing the velocity directly bypasses the linear factor that Bullet applies to
            // forces and impulses, so it is applied here to keep frozen axes frozen.
            _body->setLinearVelocity(_body->getLinearVelocity() + value * _body->getLinearFactor());
            break;
    }
    WakeUp();
}

void RigidBody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!_inWorld || _kinematic) return;
    const btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: _body->applyTorque(value); break;
        case ForceMode::Acceleration: {
            const btMatrix3x3& basis = _body->getWorldTransform().getBasis();
            const btVector3 inertia = ToBullet(_unitInertia * _mass);
            // The inertia is diagonal only in the body's own axes, so the wanted acceleration is
            // turned into them, multiplied there and turned back to world axes.
            const btVector3 inBody = basis.transpose() * value;
            _body->applyTorque(basis * (inBody * inertia));
            break;
        }
        case ForceMode::Impulse: _body->applyTorqueImpulse(value); break;
        case ForceMode::VelocityChange:
            _body->setAngularVelocity(_body->getAngularVelocity() + value * _body->getAngularFactor());
            break;
    }
    WakeUp();
}

void RigidBody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (!_inWorld || _kinematic) return;
    // Bullet wants the point relative to the centre of mass, in world axes.
    const btVector3 arm = ToBullet(worldPoint) - _body->getWorldTransform().getOrigin();
    const btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: _body->applyForce(value, arm); break;
        case ForceMode::Acceleration: _body->applyForce(value * _mass, arm); break;
        case ForceMode::Impulse: _body->applyImpulse(value, arm); break;
        // As an impulse of value times mass, this changes the centre's velocity by the value
        // whatever the mass, while the arm adds spin according to the inertia.
        case ForceMode::VelocityChange: _body->applyImpulse(value * _mass, arm); break;
    }
    WakeUp();
}

void RigidBody::AddExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!_inWorld || _kinematic) return;
    const float distance = DistanceTo(center);
    // A radius of zero or less means no limit, and also no falloff below.
    if (radius > 0.0f && distance > radius) return;
    // Lowering the origin tilts the push upwards. Distance and falloff still use the real centre.
    const glm::vec3 origin = center - glm::vec3(0.0f, upwardsModifier, 0.0f);
    glm::vec3 direction = WorldCenterOfMass() - origin;
    const float length = glm::length(direction);
    // With the origin at the centre of mass there is no direction to normalise, so the push goes
    // straight up.
    direction = length > 1e-6f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
    // Falls linearly to zero at the radius: force 100 with radius 4 at distance 1 gives 75.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(direction * (force * falloff), mode);
}

float RigidBody::DistanceTo(const glm::vec3& point) const {
    // With no colliders the centre of mass stands in for the surface.
    if (_colliders.empty()) return glm::length(point - WorldCenterOfMass());
    float nearest = std::numeric_limits<float>::max();
    for (const Collider* collider : _colliders) nearest = std::min(nearest, collider->DistanceTo(point));
    return nearest;
}

// Only stores the target. The next PushPose applies it in place of the transform's position, so
// the last call before a step wins.
void RigidBody::MovePosition(const glm::vec3& position) { _movePosition = position; }

void RigidBody::MoveRotation(const glm::quat& rotation) { _moveRotation = glm::normalize(rotation); }

bool RigidBody::IsSleeping() const { return _inWorld && _body->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::WakeUp() {
    // Forced, because Bullet otherwise ignores the call for kinematic bodies. It leaves
    // DISABLE_DEACTIVATION in place, so bodies kept awake by ApplyActivation stay that way.
    if (_inWorld) _body->activate(true);
}

void RigidBody::Sleep() {
    // Kinematic and jointed bodies are held awake by ApplyActivation, and setActivationState would
    // not replace that state.
    if (!_inWorld || _kinematic || !_joints.empty()) return;
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::ApplyMassProperties() {
    // Read before setMassProps, which marks a massless body as static. Writing this copy back
    // drops that mark, so a kinematic body is not taken for a static one.
    int flags = _body->getCollisionFlags();
    if (_kinematic) {
        _body->setMassProps(0.0f, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        _body->setMassProps(_mass, ToBullet(_unitInertia * _mass));
        flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    }
    _body->setCollisionFlags(flags);
    // Recomputes the world inertia from the body's current rotation, so the pose must be set
    // before this method runs.
    _body->updateInertiaTensor();
    _info.DynamicBody = !_kinematic;
    // Bullet keeps gravity as a force, so it has to be set again after the mass changes.
    ApplyGravityFlag();
}

void RigidBody::ApplyDamping() {
    // The damping fits one step length only and has to be applied again when that length changes.
    const float step = StepSeconds();
    _body->setDamping(BulletDamping(_drag, step), BulletDamping(_angularDrag, step));
}

void RigidBody::ApplyGravityFlag() {
    int flags = _body->getFlags();
    if (_useGravity && !_kinematic) {
        // The flag decides whether Bullet's world may overwrite this body's gravity, as it does
        // when a body is added. Without it, a body with gravity off would get it back on
        // rejoining.
        _body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(ToBullet(_physics ? _physics->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f)));
    } else {
        _body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        _body->setGravity(btVector3(0, 0, 0));
    }
}

void RigidBody::ApplyConstraints() {
    auto factor = [this](BodyConstraints flag) { return HasFlag(_constraints, flag) ? 0.0f : 1.0f; };
    _body->setLinearFactor(btVector3(factor(BodyConstraints::FreezePositionX), factor(BodyConstraints::FreezePositionY),
                                     factor(BodyConstraints::FreezePositionZ)));
    _body->setAngularFactor(btVector3(factor(BodyConstraints::FreezeRotationX), factor(BodyConstraints::FreezeRotationY),
                                      factor(BodyConstraints::FreezeRotationZ)));
}

void RigidBody::ApplyContinuousCollision() {
    if (!_continuous) {
        _body->setCcdMotionThreshold(0.0f);
        return;
    }
    btVector3 min, max;
    // Measured without rotation, so the thinnest side is that of the shape itself. It depends on
    // the current shape, which is why RebuildShape calls this again.
    _body->getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    const float smallest = std::max(0.01f, float(std::min({size.x(), size.y(), size.z()})));
    // Sweeping starts once a step moves the body more than half its thinnest side: 0.1 for a side
    // of 0.2, with a swept sphere of radius 0.08 that fits inside the body.
    _body->setCcdMotionThreshold(smallest * 0.5f);
    _body->setCcdSweptSphereRadius(smallest * 0.4f);
}

void RigidBody::ApplyActivation() {
    if (_kinematic || !_joints.empty()) {
        // The forced call is needed in both branches, because setActivationState cannot leave
        // DISABLE_DEACTIVATION.
        _body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (_body->getActivationState() == DISABLE_DEACTIVATION || _body->getActivationState() == ISLAND_SLEEPING) {
        _body->forceActivationState(ACTIVE_TAG);
        _body->setDeactivationTime(0.0f);
    }
}

void RigidBody::AttachCollider(Collider& collider) {
    // Links the two objects only; the shape, mass centre and inertia stay as they were until
    // RebuildShape runs.
    collider._body = this;
    _colliders.push_back(&collider);
}

void RigidBody::DetachCollider(Collider& collider) {
    std::erase(_colliders, &collider);
    collider._body = nullptr;
}

void RigidBody::RebuildShape() {
    // Where the entity stands, by the old centre of mass, before the centre moves.
    const glm::vec3 entityOrigin = _inWorld ? EntityOriginFromBackend() : GetTransform().Position();
    const glm::quat rotation = _inWorld ? BackendRotation() : GetTransform().Rotation();
    const glm::vec3 scale = GetTransform().LossyScale();

    float totalVolume = 0.0f;
    glm::vec3 weighted(0.0f);
    for (Collider* collider : _colliders) {
        // Must come first: the volume, position and rotation used in the rest of this method rely
        // on this measurement.
        collider->MeasurePoseInBody();
        const float volume = collider->Volume(collider->_shapeScale);
        totalVolume += volume;
        weighted += volume * collider->_positionInBody;
    }
    if (_autoCenterOfMass) {
        // The average of the collider positions weighted by volume: volumes 1 at x = 0 and 3 at x
        // = 4 put the centre at x = 3. With no volume it is the entity's origin.
        _comOffset = totalVolume > 0.0f ? weighted / totalVolume : glm::vec3(0.0f);
        _centerOfMass = SafeDivide(_comOffset, scale);
    } else {
        _comOffset = _centerOfMass * scale;
    }

    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = EmptyShape();
    _unitInertia = glm::vec3(0.1f);  // a ball of radius 0.5, for a body with no shape
    // A single unrotated collider centred on the centre of mass can serve as the body's shape
    // directly, without a compound around it.
    if (_colliders.size() == 1 && glm::length(_colliders[0]->_positionInBody - _comOffset) < 1e-6f &&
        !RotationMoved(_colliders[0]->_rotationInBody, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        shape = &_colliders[0]->Shape();
        btVector3 inertia;
        shape->calculateLocalInertia(1.0f, inertia);
        _unitInertia = ToGlm(inertia);
    } else if (!_colliders.empty()) {
        compound = std::make_unique<btCompoundShape>(true, int(_colliders.size()));
        _unitInertia = glm::vec3(0.0f);
        for (Collider* collider : _colliders) {
            const glm::vec3 offset = collider->_positionInBody - _comOffset;
            compound->addChildShape(ToBullet(offset, collider->_rotationInBody), &collider->Shape());
            // Each collider's part of one kilogram, as if all had the same density, or equal parts
            // when none has volume.
            const float share = totalVolume > 0.0f ? collider->Volume(collider->_shapeScale) / totalVolume
                                                   : 1.0f / float(_colliders.size());
            btVector3 childInertia;
            collider->Shape().calculateLocalInertia(share, childInertia);
            // The parallel axis theorem: a share of 0.5 at offset (2, 0, 0) adds (0, 2, 2).
            const glm::vec3 parallel = share * (glm::vec3(glm::dot(offset, offset)) - offset * offset);
            _unitInertia += RotatedInertia(collider->_rotationInBody, ToGlm(childInertia)) + parallel;
        }
        shape = compound.get();
    }
    // Bullet reads an inertia of zero as an axis that cannot turn, so each axis keeps a small
    // amount.
    _unitInertia = glm::max(_unitInertia, glm::vec3(1e-6f));

    _body->setCollisionShape(shape);
    if (!_colliders.empty()) {
        // A Bullet body has one friction and one bounciness, so the first attached collider
        // decides for all of them.
        _body->setFriction(_colliders.front()->Friction());
        _body->setRestitution(_colliders.front()->Bounciness());
    }
    // Uses the new offset with the old entity origin, so moving the centre of mass does not move
    // the entity.
    const btTransform pose = ToBullet(entityOrigin + rotation * _comOffset, rotation);
    _body->setWorldTransform(pose);
    _body->setInterpolationWorldTransform(pose);
    ApplyMassProperties();
    ApplyContinuousCollision();
    // A new proxy drops the pairs and contact caches made with the old shape.
    if (_body->getBroadphaseHandle()) _physics->Backend().refreshBroadphaseProxy(_body.get());
    // The old compound is freed only here, when the body has its new shape and the pairs made with
    // the old one are gone.
    _compound = std::move(compound);
    for (ConfigurableJoint* joint : _joints) joint->RefreshFrames();
}

void RigidBody::ClearShape() {
    // The body must let go of the compound before the next line frees it.
    _body->setCollisionShape(EmptyShape());
    _compound.reset();
}

void RigidBody::PlaceBackendAtEntity() {
    const Transform& transform = GetTransform();
    // Recording both copies makes the next PushPose see no move by code.
    _syncedPosition = _entityPosition = transform.Position();
    _syncedRotation = _entityRotation = transform.Rotation();
    _entityScale = transform.LossyScale();
    const btTransform pose = ToBullet(_syncedPosition + _syncedRotation * _comOffset, _syncedRotation);
    _body->setWorldTransform(pose);
    _body->setInterpolationWorldTransform(pose);
}

bool RigidBody::ParentPoseKnown() const {
    // The parent body must sit on the direct parent transform; an entity in between would add a
    // pose this shortcut leaves out.
    if (!_parentBody || GetTransform().Parent() != &_parentBody->GetTransform()) return false;
    // Composing poses by hand matches the hierarchy's own sums only under an even scale.
    const glm::vec3& scale = _parentBody->_entityScale;
    return std::abs(scale.x - scale.y) < 1e-6f && std::abs(scale.y - scale.z) < 1e-6f;
}

void RigidBody::ReadEntityPose() {
    const Transform& transform = GetTransform();
    // Relies on the parent's cached pose being up to date, so parents must be handled before their
    // children, here and in PullPose.
    if (ParentPoseKnown()) {
        const RigidBody& parent = *_parentBody;
        _entityPosition = parent._entityPosition + parent._entityRotation * (parent._entityScale * transform.LocalPosition());
        _entityRotation = parent._entityRotation * transform.LocalRotation();
        _entityScale = parent._entityScale * transform.LocalScale();
        return;
    }
    _entityPosition = transform.Position();
    _entityRotation = transform.Rotation();
    // The scale is read only when child bodies compose their poses from it; for others the cached
    // value may be old.
    if (_parentOfBodies) _entityScale = transform.LossyScale();
}

void RigidBody::PushPose() {
    const int layer = GetEntity().Layer();
    if (layer != _info.Layer) {
        _info.Layer = layer;
        // Bullet filters pairs when they form, so a new proxy is needed for the new layer to
        // count.
        _physics->Backend().refreshBroadphaseProxy(_body.get());
    }
    _stepStartVelocity = ToGlm(_body->getLinearVelocity());

    ReadEntityPose();
    glm::vec3 position = _entityPosition;
    glm::quat rotation = _entityRotation;
    // Compares with the pose last exchanged, not with Bullet's, so an untouched entity never
    // overwrites the simulation with its rounded transform.
    bool moved = PositionMoved(position, _syncedPosition) || RotationMoved(rotation, _syncedRotation);
    if (_movePosition) {
        position = *_movePosition;
        _movePosition.reset();
        moved = true;
    }
    if (_moveRotation) {
        rotation = *_moveRotation;
        _moveRotation.reset();
        moved = true;
    }
    if (!moved) return;
    // `_entityPosition` keeps the transform's old value. After MovePosition from x = 0 to x = 1
    // the two differ, which is how PullPose knows to move a kinematic entity.
    _syncedPosition = position;
    _syncedRotation = rotation;
    const btTransform pose = ToBullet(position + rotation * _comOffset, rotation);
    _body->setWorldTransform(pose);
    // A kinematic body keeps its previous pose here, so Bullet gives it the velocity of the move.
    if (!_kinematic) _body->setInterpolationWorldTransform(pose);
    _body->activate(true);
}

void RigidBody::PullPose() {
    // A sleeping body has not moved.
    if (!_kinematic && !_body->isActive()) return;
    const glm::vec3 position = EntityOriginFromBackend();
    const glm::quat rotation = BackendRotation();
    // The simulation never moves a kinematic body: only a physics move leaves its entity behind.
    if (_kinematic && !PositionMoved(_entityPosition, position) && !RotationMoved(_entityRotation, rotation)) return;
    Transform& transform = GetTransform();
    if (ParentPoseKnown()) {
        const RigidBody& parent = *_parentBody;
        const glm::quat inverseParent = glm::inverse(parent._entityRotation);
        // The inverse of the sum in ReadEntityPose: with an unrotated parent at x = 1 and scale 2,
        // a body at x = 5 gets local x = 2.
        transform.SetLocalPosition(inverseParent * (position - parent._entityPosition) / parent._entityScale);
        transform.SetLocalRotation(inverseParent * rotation);
    } else {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    }
    _entityPosition = position;
    _entityRotation = rotation;
    // Marks this pose as physics' own, so the next PushPose does not take it for a move by code.
    _syncedPosition = position;
    _syncedRotation = rotation;
}

glm::vec3 RigidBody::EntityOriginFromBackend() const {
    const btTransform& pose = _body->getWorldTransform();
    // Undoes the shift by `_comOffset` made when a pose is handed to Bullet.
    return ToGlm(pose.getOrigin()) - ToGlm(pose.getRotation()) * _comOffset;
}

glm::quat RigidBody::BackendRotation() const { return glm::normalize(ToGlm(_body->getWorldTransform().getRotation())); }

}  // namespace engine
