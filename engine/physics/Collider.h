#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CollisionObjectInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;

// The common base of the box, sphere and capsule colliders. A solid collider is part of the shape
// of the nearest rigid body on its entity or above it; with no body it is static. A trigger reports
// what enters and leaves it (OnTriggerBegin/End) and pushes nothing. Disabling the component takes
// the collider out of the world. Sizes are scaled by the entity's scale when the shape is built
// (when the collider joins the world or a size changes). The collider's layer is its entity's;
// the colliders of one body collide as the body's entity's layer.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    // Offset of the shape in the entity's local space.
    glm::vec3 Center() const { return _center; }
    void SetCenter(const glm::vec3& local);
    // Surface material; Bullet combines two frictions by multiplying them.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The rigid body on this entity or the nearest one above it; null for a static collider.
    RigidBody* AttachedRigidBody() const;
    // The point of the collider nearest to a world point (the point itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& worldPoint) const;
    // Distance from a world point to the collider's surface, 0 inside.
    float DistanceTo(const glm::vec3& worldPoint) const;
    // The world pose of the shape's centre, as physics holds it.
    glm::vec3 WorldCenter() const;
    glm::quat WorldRotation() const;

    bool IsInWorld() const { return _physics != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    Collider();
    // Derived setters call this after a size changes.
    void ShapeChanged();

    // The shape in world units for an entity of this scale, centred on its origin.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
    virtual float Volume(const glm::vec3& scale) const = 0;
    // Nearest point of the shape to a point in the shape's own (centred, scaled) frame.
    virtual glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class ContactTracker;
    friend class CollisionFilter;

    bool HasOwnObject() const { return _trigger || !_body; }
    btCollisionShape& Shape() const { return *_shape; }
    void BuildShape();
    // Where the shape sits relative to the body's entity frame (unscaled).
    void MeasurePoseInBody();
    // Takes the collider's own object (static or trigger) into or out of the world as needed.
    void RefreshOwnObject();
    void RemoveOwnObject();
    void PushOwnPose();
    bool IgnoresCollisionWith(const Collider& other) const;
    void SetIgnored(Collider& other, bool ignore);

    PhysicsWorld* _physics = nullptr;
    int _registryIndex = -1;
    bool _trigger = false;
    glm::vec3 _center{0.0f};
    float _friction = 0.6f;
    float _bounciness = 0.0f;
    RigidBody* _body = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    glm::vec3 _shapeScale{1.0f};
    std::unique_ptr<btCollisionObject> _object;
    bool _objectInWorld = false;
    CollisionObjectInfo _info;
    glm::vec3 _positionInBody{0.0f};
    glm::quat _rotationInBody{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _syncedPosition{0.0f};
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Collider*> _ignored;
};

}  // namespace engine
