/*
 * Joins a collider to the physics world and keeps its Bullet side in step with its entity.
 * Enabling registers it with PhysicsWorld, and a change of trigger, centre, material or size takes
 * it out and registers it again. A trigger or a collider without a body has a Bullet object of its
 * own, which RefreshOwnObject sets up and PushOwnPose moves. Pose queries prefer what Bullet holds
 * and fall back on the transform when the collider is not there.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseChange.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

glm::vec3 AbsoluteScale(const Transform& transform) { return glm::abs(transform.LossyScale()); }

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (_physics) _physics->Unregister(*this);
    // The lists hold raw pointers. Only colliders in this one's own list are visited, so an
    // ignored pair has to be listed on both sides for no stale pointer to remain.
    for (Collider* other : _ignored) std::erase(other->_ignored, this);
}

void Collider::OnEnabled() {
    if (auto* physics = GetWorld().FindSystem<PhysicsWorld>()) physics->Register(*this);
}

void Collider::OnDisabled() {
    if (_physics) _physics->Unregister(*this);
}

void Collider::OnDestroyed() {
    for (Collider* other : _ignored) std::erase(other->_ignored, this);
    // Emptied so that the destructor does not visit these colliders again, by when they may be
    // gone.
    _ignored.clear();
}

void Collider::SetTrigger(bool trigger) {
    if (_trigger == trigger) return;
    // Read before Unregister, so that joining again does not depend on what that call does to
    // _physics. The flag changes between the two calls because it decides whether the collider has
    // its own object: it leaves under the old value and joins under the new one.
    PhysicsWorld* physics = _physics;
    if (physics) physics->Unregister(*this);
    _trigger = trigger;
    if (physics) physics->Register(*this);
}

void Collider::SetCenter(const glm::vec3& local) {
    _center = local;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    _friction = std::max(0.0f, friction);
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Rejoining rebuilds the shape and whatever body it is part of.
    if (PhysicsWorld* physics = _physics) {
        physics->Unregister(*this);
        physics->Register(*this);
    }
}

RigidBody* Collider::AttachedRigidBody() const {
    // While registered, the answer is the body physics has assigned. The walk up the parents
    // serves a collider outside the world; it starts at its own entity, so the nearest enabled
    // body wins.
    if (_physics) return _body;
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetEntity().Components()) {
            auto* body = ComponentCast<RigidBody>(component.get());
            if (body && !body->IsDestroyRequested() && body->Enabled()) return body;
        }
    }
    return nullptr;
}

glm::vec3 Collider::WorldCenter() const {
    // The body comes first, so a collider it carries is reported where the simulation has it, even
    // if the transform differs.
    if (_body && _body->IsInWorld()) return _body->EntityOriginFromBackend() + _body->BackendRotation() * _positionInBody;
    if (_objectInWorld) return ToGlm(_object->getWorldTransform().getOrigin());
    return GetTransform().TransformPoint(_center);
}

glm::quat Collider::WorldRotation() const {
    if (_body && _body->IsInWorld()) return _body->BackendRotation() * _rotationInBody;
    if (_objectInWorld) return ToGlm(_object->getWorldTransform().getRotation());
    return GetTransform().Rotation();
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 center = WorldCenter();
    const glm::quat rotation = WorldRotation();
    // In the world this is the scale the shape was built with, so a later change of the entity's
    // scale has no effect here until the shape is rebuilt.
    const glm::vec3 scale = _physics ? _shapeScale : AbsoluteScale(GetTransform());
    // Only position and rotation are undone. The point stays in world units, which is why the
    // scale is passed on to ClosestLocalPoint.
    const glm::vec3 local = glm::inverse(rotation) * (worldPoint - center);
    return center + rotation * ClosestLocalPoint(local, scale);
}

float Collider::DistanceTo(const glm::vec3& worldPoint) const { return glm::length(worldPoint - ClosestPoint(worldPoint)); }

void Collider::BuildShape() {
    _shapeScale = AbsoluteScale(GetTransform());
    _shape = MakeShape(_shapeScale);
}

void Collider::MeasurePoseInBody() {
    const Transform& own = GetTransform();
    const Transform& body = _body->GetTransform();
    const glm::quat inverseBody = glm::inverse(body.Rotation());
    // The body's scale is not divided out, so the offset is in world units: a centre at (3, 0, 0)
    // on an unrotated body at (1, 0, 0) gives (2, 0, 0).
    _positionInBody = inverseBody * (own.TransformPoint(_center) - body.Position());
    _rotationInBody = glm::normalize(inverseBody * own.Rotation());
}

void Collider::RefreshOwnObject() {
    if (!_object) {
        _object = std::make_unique<btCollisionObject>();
        _object->setUserPointer(&_info);
    }
    _info = CollisionObjectInfo{_trigger ? _body : nullptr, this, GetEntity().Layer(), _trigger, false};
    _object->setCollisionShape(_shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    _object->setCollisionFlags(flags);
    _object->setFriction(_friction);
    _object->setRestitution(_bounciness);
    // Must come before the world transform is set, since WorldCenter and WorldRotation use this
    // pose when the body is in the world.
    if (_info.Body) MeasurePoseInBody();
    _syncedPosition = GetTransform().Position();
    _syncedRotation = GetTransform().Rotation();
    _object->setWorldTransform(ToBullet(WorldCenter(), WorldRotation()));
    if (_objectInWorld) {
        // Renewing the proxy makes Bullet filter its pairs again, under the info just written.
        _physics->Backend().refreshBroadphaseProxy(_object.get());
    } else {
        _physics->Backend().addCollisionObject(_object.get());
        _objectInWorld = true;
    }
    // A trigger carried by a body must keep looking for what it meets; static objects rest.
    _object->forceActivationState(_info.Body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Collider::RemoveOwnObject() {
    if (!_objectInWorld) return;
    _physics->Backend().removeCollisionObject(_object.get());
    _objectInWorld = false;
}

void Collider::PushOwnPose() {
    const int layer = GetEntity().Layer();
    // CollisionFilter reads the layer from the info, so a change has to be copied there before the
    // pairs are filtered anew.
    if (layer != _info.Layer) {
        _info.Layer = layer;
        _physics->Backend().refreshBroadphaseProxy(_object.get());
    }
    if (_info.Body) {
        if (!_info.Body->IsInWorld()) return;
        _object->setWorldTransform(ToBullet(WorldCenter(), WorldRotation()));
    } else {
        const glm::vec3 position = GetTransform().Position();
        const glm::quat rotation = GetTransform().Rotation();
        // Compared with the last pose pushed, not the last one seen, so that small steps add up
        // until they count as a move.
        if (!PositionMoved(position, _syncedPosition) && !RotationMoved(rotation, _syncedRotation)) return;
        _syncedPosition = position;
        _syncedRotation = rotation;
        // Taken from the transform because WorldCenter would return the pose Bullet already holds
        // for an object in the world.
        _object->setWorldTransform(ToBullet(GetTransform().TransformPoint(_center), rotation));
    }
    // Moves the broadphase box along with the object, so that pairs are not looked for at the old
    // place.
    _physics->Backend().updateSingleAabb(_object.get());
}

bool Collider::IgnoresCollisionWith(const Collider& other) const {
    return std::find(_ignored.begin(), _ignored.end(), &other) != _ignored.end();
}

// Changes this collider's list only; the other one needs its own call. Ignoring twice leaves a
// single entry.
void Collider::SetIgnored(Collider& other, bool ignore) {
    const bool present = IgnoresCollisionWith(other);
    if (ignore && !present) _ignored.push_back(&other);
    if (!ignore && present) std::erase(_ignored, &other);
}

}  // namespace engine
