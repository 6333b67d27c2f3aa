#pragma once

#include "engine/core/WorldSystem.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace engine {

class CollisionFilter;
class Collider;
class ConfigurableJoint;
class ContactTracker;
class RigidBody;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

struct RaycastHit {
    Collider* HitCollider = nullptr;
    RigidBody* Body = nullptr;  // the body the collider moves with, if any
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
};

// The physics of one world, over Bullet. Add it to the world (world.AddSystem) before physics
// components are enabled; they find it themselves and join it. Each physics step of the world
// it takes the transforms code has set, steps the simulation by exactly the step's length (a
// shorter step in slow motion slows physics down), moves the entities to their bodies and then
// reports the contacts of the step to the components (begin, stay, end; trigger begin and end).
//
// Query results are plain pointers, valid until the end of the frame.
class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnPhysicsStep(World& world, float seconds) override;
    // One step with no world around it (tools, benchmarks).
    void Step(float seconds);

    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    // Whether colliders on these two layers collide (all pairs do at first).
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    // Keeps two colliders from colliding (or lets them again). A body built of several colliders
    // stops colliding with another body once every pair between their colliders is ignored.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsCollisionIgnored(const Collider& a, const Collider& b) const;

    // Colliders touching or inside the sphere, on the layers of the mask.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = true) const;
    void OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& found,
                       uint32_t layerMask = kAllLayers, bool includeTriggers = true) const;
    // The nearest collider along the ray within the distance, on the layers of the mask.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      uint32_t layerMask = kAllLayers, bool includeTriggers = true) const;

    // Solver iterations when no body asks for more.
    int DefaultSolverIterations() const { return _defaultIterations; }
    void SetDefaultSolverIterations(int iterations);
    // The iterations the solver runs now: the default or the largest a body asks for.
    int SolverIterations() const;

    float StepSeconds() const { return _stepSeconds; }
    size_t BodyCount() const { return _bodies.size(); }
    size_t ColliderCount() const { return _colliders.size(); }
    size_t JointCount() const { return _joints.size(); }
    // Objects in the Bullet world (bodies, static colliders, triggers).
    int BackendObjectCount() const;
    // The Bullet world itself, for tools and benchmarks that look at it (never to change it).
    const btDiscreteDynamicsWorld& BulletWorld() const { return *_dynamics; }
    // Called with the Bullet world just before each of its steps, when every pose, force and
    // setting of the step is in place (benchmarks record it there); empty to stop.
    using StepWatcher = std::function<void(const btDiscreteDynamicsWorld& world, float seconds)>;
    void SetStepWatcher(StepWatcher watcher) { _stepWatcher = std::move(watcher); }

private:
    friend class RigidBody;
    friend class Collider;
    friend class ConfigurableJoint;

    btDiscreteDynamicsWorld& Backend() const { return *_dynamics; }
    btRigidBody& FixedBody() const { return *_fixedBody; }

    void Register(RigidBody& body);
    void Unregister(RigidBody& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(ConfigurableJoint& joint);
    void Unregister(ConfigurableJoint& joint);

    // The nearest body in the world on the collider's entity or above it.
    RigidBody* FindBodyFor(const Collider& collider) const;
    // Moves the collider to the body it belongs to now (or makes it static).
    void Reattach(Collider& collider);
    void ReattachSubtree(RigidBody& body);
    void RetryJoints();
    void JointWaiting() { _jointsWaiting = true; }
    void RefreshFilter(Collider& collider);
    void RefreshLayers(int layerA, int layerB);
    void SolverIterationsChanged() { _iterationsDirty = true; }
    void SortBodies();
    void PrepareStep(float seconds);
    void PushPoses();
    void PullPoses();
    void DetachEverything();
    template <typename T>
    static void AddIndexed(std::vector<T*>& list, T& item);
    template <typename T>
    static void RemoveIndexed(std::vector<T*>& list, T& item);

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<CollisionFilter> _filter;
    std::unique_ptr<btDiscreteDynamicsWorld> _dynamics;
    std::unique_ptr<btRigidBody> _fixedBody;
    std::unique_ptr<ContactTracker> _contacts;
    StepWatcher _stepWatcher;

    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> _layerMasks;
    int _defaultIterations = 6;
    bool _iterationsDirty = true;
    bool _orderDirty = false;
    bool _jointsWaiting = false;  // some joint waits for a body to join
    float _stepSeconds = 0.02f;
    uint64_t _stepCount = 0;

    std::vector<RigidBody*> _bodies;  // parents before children
    std::vector<Collider*> _colliders;
    std::vector<ConfigurableJoint*> _joints;
};

}  // namespace engine
