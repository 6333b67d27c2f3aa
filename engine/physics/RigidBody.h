#pragma once

#include "engine/core/Component.h"
#include "engine/physics/CollisionObjectInfo.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class ConfigurableJoint;
class PhysicsWorld;

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force,           // newtons, spread over the next step; mass matters
    Impulse,         // newton seconds, at once; mass matters
    VelocityChange,  // metres per second, at once; mass ignored
    Acceleration,    // metres per second squared over the next step; mass ignored
};

// Axes along which a body may neither move nor turn (world axes), as combinable flags.
enum class BodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return BodyConstraints(uint32_t(a) | uint32_t(b));
}
constexpr bool HasFlag(BodyConstraints set, BodyConstraints flag) { return (uint32_t(set) & uint32_t(flag)) != 0; }

// A body the physics world moves. Its shape is made of the solid colliders on its entity and on
// child entities that have no body of their own; the entity's transform follows the body after
// every physics step, and a transform set by code moves (teleports) the body before the next one.
// A kinematic body is moved only by code (MovePosition, MoveRotation, or its transform) and pushes
// dynamic bodies out of its way. Values may be set at any time, before or after the body joins the
// world; it joins when the component is enabled on an active entity of a world with a PhysicsWorld.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    // Drag in 1/s: each step the velocity is divided by (1 + step * drag).
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& metresPerSecond);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // In the entity's local space. By default the volume-weighted centre of the solid colliders.
    glm::vec3 CenterOfMass() const;
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    glm::vec3 WorldCenterOfMass() const;

    // The pose physics holds for the entity (the entity's transform as of the last step).
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);

    // Iterations the constraint solver should run for this body; the world runs the largest asked
    // for by any body in it (0: the world's default).
    int SolverIterations() const { return _solverIterations; }
    void SetSolverIterations(int iterations);
    int SolverVelocityIterations() const { return _solverVelocityIterations; }
    void SetSolverVelocityIterations(int iterations);

    // Swept collision for fast bodies, so they do not pass through thin ones.
    bool ContinuousCollision() const { return _continuous; }
    void SetContinuousCollision(bool continuous);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // A push away from the centre, falling off linearly to nothing at the radius, measured to the
    // nearest point of the body's colliders (radius 0: full force at any distance). The direction
    // runs from a point upwardsModifier below the centre to the body's centre of mass.
    void AddExplosionForce(float force, const glm::vec3& center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Physics moves, applied at the next step: a kinematic body travels there (and pushes what it
    // meets), a dynamic one is placed there and keeps its velocity.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    // Whether the body is in a physics world now.
    bool IsInWorld() const { return _inWorld; }
    // The solid colliders that make the body's shape, in shape order.
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class ConfigurableJoint;
    friend class ContactTracker;
    friend class CollisionFilter;

    btRigidBody& Backend() const { return *_body; }
    float StepSeconds() const;
    void ApplyMassProperties();
    void ApplyDamping();
    void ApplyGravityFlag();
    void ApplyConstraints();
    void ApplyContinuousCollision();
    void ApplyActivation();
    // Rebuilds the shape from the attached colliders, with the centre of mass and inertia.
    void RebuildShape();
    // Lets go of the colliders' shapes while out of the world.
    void ClearShape();
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    void PlaceBackendAtEntity();
    // Before a step: follows the entity when code moved it, applies pending physics moves.
    void PushPose();
    // After a step: moves the entity to the body.
    void PullPose();
    // The parent entity's world pose: the parent body's, known this step, when it has one.
    bool ParentPoseKnown() const;
    void ReadEntityPose();
    glm::vec3 EntityOriginFromBackend() const;
    glm::quat BackendRotation() const;
    float DistanceTo(const glm::vec3& point) const;

    PhysicsWorld* _physics = nullptr;
    int _registryIndex = -1;
    int _depth = 0;
    bool _inWorld = false;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _compound;
    CollisionObjectInfo _info;
    std::vector<Collider*> _colliders;
    std::vector<ConfigurableJoint*> _joints;  // built joints that hold this body

    float _mass = 1.0f;
    bool _useGravity = true;
    bool _kinematic = false;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _autoCenterOfMass = true;
    glm::vec3 _centerOfMass{0.0f};  // entity local space
    glm::vec3 _comOffset{0.0f};  // world units, in the entity's rotated frame
    glm::vec3 _unitInertia{0.1f};  // diagonal inertia per kilogram
    BodyConstraints _constraints = BodyConstraints::None;
    int _solverIterations = 0;
    int _solverVelocityIterations = 0;
    bool _continuous = false;

    // The body on the parent entity (bodies are stepped parents first), and the entity's world
    // pose as of this step, so children need not walk the hierarchy.
    RigidBody* _parentBody = nullptr;
    bool _parentOfBodies = false;
    glm::vec3 _entityPosition{0.0f};
    glm::quat _entityRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _entityScale{1.0f};

    glm::vec3 _syncedPosition{0.0f};
    glm::quat _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<glm::vec3> _movePosition;
    std::optional<glm::quat> _moveRotation;
    glm::vec3 _stepStartVelocity{0.0f};
};

}  // namespace engine
