// Stepping ragdolls through the engine's physics layer, beside the same bodies and constraints in
// a bare Bullet world, to show what the layer costs on top of Bullet. The bare world uses the
// same constraint class (the drives' solver rows are the same) and the same material and damping
// values, so both simulate the same motion and only the layer's own work differs.

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/DriveConstraint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr int kIterations = 10;
// Untimed steps after building a scene: 50 of 0.02 s, one simulated second, so the fall and first
// contacts are over before timing starts.
constexpr int kSettleSteps = 50;
constexpr float kSpacing = 2.0f;
constexpr float kSpring = 300.0f;
constexpr float kDamper = 10.0f;
constexpr float kFriction = 0.6f;                // the colliders' default
// Bullet multiplies angular velocity by (1 - damping)^step, here about 0.999 per step. The value
// depends on kStep and has to be worked out again if that changes.
constexpr float kAngularDamping = 0.0487468f;    // Bullet's form of the bodies' default angular drag at this step

struct Limb {
    const char* name;
    int parent;  // -1 for the pelvis
    // Measured from the ragdoll's origin, not from the parent limb.
    glm::vec3 center;
    float radius;
    // Full length with both round caps, so the straight part is height - 2 * radius.
    float height;
    engine::CapsuleDirection direction;
    float mass;
    glm::vec3 anchor;  // joint anchor, from the limb's centre
};

using engine::CapsuleDirection;
// A parent must stand before its children, because both AddRagdoll methods look it up by index
// while still filling their limb arrays. Parent numbers are positions in this table, so inserting
// a row shifts them.
const std::array<Limb, 11> kLimbs{{
    {"Pelvis", -1, {0.0f, 1.0f, 0.0f}, 0.12f, 0.35f, CapsuleDirection::Y, 3.0f, {}},
    {"Spine", 0, {0.0f, 1.38f, 0.0f}, 0.13f, 0.40f, CapsuleDirection::Y, 3.0f, {0.0f, -0.2f, 0.0f}},
    {"Head", 1, {0.0f, 1.78f, 0.0f}, 0.10f, 0.25f, CapsuleDirection::Y, 1.0f, {0.0f, -0.13f, 0.0f}},
    {"UpperArmL", 1, {-0.33f, 1.48f, 0.0f}, 0.05f, 0.30f, CapsuleDirection::X, 1.0f, {0.15f, 0.0f, 0.0f}},
    {"LowerArmL", 3, {-0.64f, 1.48f, 0.0f}, 0.045f, 0.30f, CapsuleDirection::X, 0.7f, {0.15f, 0.0f, 0.0f}},
    {"UpperArmR", 1, {0.33f, 1.48f, 0.0f}, 0.05f, 0.30f, CapsuleDirection::X, 1.0f, {-0.15f, 0.0f, 0.0f}},
    {"LowerArmR", 5, {0.64f, 1.48f, 0.0f}, 0.045f, 0.30f, CapsuleDirection::X, 0.7f, {-0.15f, 0.0f, 0.0f}},
    {"ThighL", 0, {-0.1f, 0.62f, 0.0f}, 0.07f, 0.42f, CapsuleDirection::Y, 2.0f, {0.0f, 0.21f, 0.0f}},
    {"ShinL", 7, {-0.1f, 0.22f, 0.0f}, 0.06f, 0.40f, CapsuleDirection::Y, 1.5f, {0.0f, 0.2f, 0.0f}},
    {"ThighR", 0, {0.1f, 0.62f, 0.0f}, 0.07f, 0.42f, CapsuleDirection::Y, 2.0f, {0.0f, 0.21f, 0.0f}},
    {"ShinR", 9, {0.1f, 0.22f, 0.0f}, 0.06f, 0.40f, CapsuleDirection::Y, 1.5f, {0.0f, 0.2f, 0.0f}},
}};
// Degrees. X has separate low and high ends, while Y and Z swing equally far both ways.
constexpr float kLowX = -30.0f, kHighX = 60.0f, kSwingY = 30.0f, kSwingZ = 30.0f;

// Ragdolls stand in a row along X. The arms reach 0.79 to each side, 1.58 in all, so neighbours
// 2.0 apart start without touching. The last of 32 is at x = 62, well within the ground's half
// length of 100.
glm::vec3 RagdollOrigin(int index) { return {float(index) * kSpacing, 0.05f, 0.0f}; }

// --- Through the engine ---------------------------------------------------------------------

struct EngineScene {
    explicit EngineScene(int ragdolls) {
        world.AddSystem(physics);
        engine::Scene& scene = world.CreateScene("Bench");
        engine::Entity& ground = scene.CreateEntity("Ground");
        // The box is 1 high, so a centre at -0.5 puts its top at y = 0, just below the feet.
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>(glm::vec3(200.0f, 1.0f, 20.0f));
        for (int r = 0; r < ragdolls; ++r) AddRagdoll(scene, RagdollOrigin(r));
        // The physics system is stepped directly, here and in the timed loop, rather than through
        // world.Tick, so the rest of the frame loop adds nothing to the result.
        for (int i = 0; i < kSettleSteps; ++i) physics.OnPhysicsStep(world, kStep);
    }
    // physics is declared after world and so is destroyed first. Unloading the scenes and removing
    // the system here lets the bodies, joints and colliders go while the physics world still
    // exists.
    ~EngineScene() {
        world.UnloadAllScenes();
        world.RemoveSystem(physics);
    }

    void AddRagdoll(engine::Scene& scene, const glm::vec3& origin) {
        engine::Entity& root = scene.CreateEntity("Ragdoll");
        root.GetTransform().SetPosition(origin);
        std::array<engine::Entity*, kLimbs.size()> limbs{};
        std::vector<engine::Collider*> colliders;
        for (size_t i = 0; i < kLimbs.size(); ++i) {
            const Limb& limb = kLimbs[i];
            engine::Transform& parent = limb.parent < 0 ? root.GetTransform() : limbs[limb.parent]->GetTransform();
            engine::Entity& entity = scene.CreateEntity(limb.name, &parent);
            // The entity is a child of its parent limb, yet the position given is origin + center,
            // the same point the bare world uses.
            entity.GetTransform().SetPosition(origin + limb.center);
            auto& body = entity.AddComponent<engine::RigidBody>();
            body.SetMass(limb.mass);
            body.SetSolverIterations(kIterations);
            colliders.push_back(&entity.AddComponent<engine::CapsuleCollider>(limb.radius, limb.height, limb.direction));
            // The pelvis has no parent and stays free. Every other limb hangs on a ball joint: the
            // three linear axes are locked and the three angular ones limited and driven.
            if (limb.parent >= 0) {
                auto& joint = entity.AddComponent<engine::ConfigurableJoint>();
                joint.SetConnectedBody(limbs[limb.parent]->GetComponent<engine::RigidBody>());
                joint.SetAnchor(limb.anchor);
                joint.SetXMotion(engine::JointMotion::Locked);
                joint.SetYMotion(engine::JointMotion::Locked);
                joint.SetZMotion(engine::JointMotion::Locked);
                joint.SetAngularXMotion(engine::JointMotion::Limited);
                joint.SetAngularYMotion(engine::JointMotion::Limited);
                joint.SetAngularZMotion(engine::JointMotion::Limited);
                joint.SetLowAngularXLimit(kLowX);
                joint.SetHighAngularXLimit(kHighX);
                joint.SetAngularYLimit(kSwingY);
                joint.SetAngularZLimit(kSwingZ);
                joint.SetAngularXDrive({kSpring, kDamper});
                joint.SetAngularYZDrive({kSpring, kDamper});
            }
            limbs[i] = &entity;
        }
        // A body's own limbs never collide with each other.
        for (size_t a = 0; a < colliders.size(); ++a) {
            // Starting b at a + 1 takes each pair once: 11 limbs give 55 pairs.
            for (size_t b = a + 1; b < colliders.size(); ++b) physics.IgnoreCollision(*colliders[a], *colliders[b]);
        }
    }

    engine::World world;
    engine::PhysicsWorld physics;
};

void BM_RagdollStep(benchmark::State& state) {
    EngineScene scene(int(state.range(0)));
    for (auto _ : state) scene.physics.OnPhysicsStep(scene.world, kStep);
    state.counters["bodies"] = double(scene.physics.BodyCount());
}

// --- Bare Bullet ------------------------------------------------------------------------------

// Keeps the limbs of one ragdoll (same user index) from colliding with each other.
struct SameRagdollFilter : btOverlapFilterCallback {
    // Once set, this callback replaces Bullet's own group and mask test. The ground's index of -1
    // lets it meet everything. Limbs of ragdolls 4 and 5 may collide, but two limbs that both
    // carry 4 may not.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* first = static_cast<btCollisionObject*>(a->m_clientObject);
        auto* second = static_cast<btCollisionObject*>(b->m_clientObject);
        return first->getUserIndex() < 0 || first->getUserIndex() != second->getUserIndex();
    }
};

struct BareScene {
    explicit BareScene(int ragdolls)
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
        // Must come before the first addRigidBody: the filter is asked when a pair is created, and
        // pairs already in the cache are not tested again.
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.getSolverInfo().m_numIterations = kIterations;
        // Bullet takes half extents, so this is the same 200 x 1 x 20 box as the engine's ground.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(100.0f, 0.5f, 10.0f)));
        // A mass of zero makes the body static.
        btRigidBody::btRigidBodyConstructionInfo groundInfo(0.0f, nullptr, shapes.back().get());
        groundInfo.m_friction = kFriction;
        groundInfo.m_startWorldTransform.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
        bodies.push_back(std::make_unique<btRigidBody>(groundInfo));
        bodies.back()->setUserIndex(-1);
        world.addRigidBody(bodies.back().get());
        for (int r = 0; r < ragdolls; ++r) AddRagdoll(r);
        // With zero substeps Bullet takes exactly one step of the length given. Otherwise it would
        // cut the time into its default 1/60 s steps and carry the remainder over.
        for (int i = 0; i < kSettleSteps; ++i) world.stepSimulation(kStep, 0);
    }
    // The world holds plain pointers, and the bodies and constraints are destroyed before it, so
    // they are taken out first. Constraints go before bodies because removing one also updates the
    // two bodies it joins.
    ~BareScene() {
        for (auto& constraint : constraints) world.removeConstraint(constraint.get());
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }

    void AddRagdoll(int index) {
        const glm::vec3 origin = RagdollOrigin(index);
        std::array<btRigidBody*, kLimbs.size()> limbs{};
        for (size_t i = 0; i < kLimbs.size(); ++i) {
            const Limb& limb = kLimbs[i];
            // Bullet's capsule height leaves out the caps: the pelvis, 0.35 high with radius 0.12,
            // has a straight part of 0.11.
            const float straight = limb.height - 2.0f * limb.radius;
            if (limb.direction == CapsuleDirection::X) {
                shapes.push_back(std::make_unique<btCapsuleShapeX>(limb.radius, straight));
            } else {
                shapes.push_back(std::make_unique<btCapsuleShape>(limb.radius, straight));
            }
            btVector3 inertia;
            // Bullet does not derive inertia from the mass by itself. Left at zero, the limb could
            // not rotate.
            shapes.back()->calculateLocalInertia(limb.mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(limb.mass, nullptr, shapes.back().get(), inertia);
            const glm::vec3 center = origin + limb.center;
            info.m_startWorldTransform.setOrigin(btVector3(center.x, center.y, center.z));
            info.m_angularDamping = kAngularDamping;
            info.m_friction = kFriction;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            btRigidBody& body = *bodies.back();
            // All limbs of one ragdoll share its index, which is what SameRagdollFilter compares.
            body.setUserIndex(index);
            // A settled ragdoll would otherwise fall asleep and its steps would cost almost
            // nothing.
            body.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&body);
            limbs[i] = &body;
            if (limb.parent >= 0) AddJoint(*limbs[limb.parent], body, center + limb.anchor);
        }
    }

    // Takes the anchor in world space and expresses it in each body's own frame. For the first
    // ragdoll's spine it lies at y = 1.23, which is 0.18 above the pelvis centre at 1.05 and 0.2
    // below the spine centre at 1.43. Both bodies must already be in their starting pose.
    void AddJoint(btRigidBody& parent, btRigidBody& child, const glm::vec3& anchor) {
        btTransform joint = btTransform::getIdentity();
        joint.setOrigin(btVector3(anchor.x, anchor.y, anchor.z));
        auto constraint = std::make_unique<engine::DriveConstraint>(
            parent, child, parent.getWorldTransform().inverse() * joint, child.getWorldTransform().inverse() * joint);
        // Equal lower and upper limits lock the linear axes.
        constraint->setLinearLowerLimit(btVector3(0, 0, 0));
        constraint->setLinearUpperLimit(btVector3(0, 0, 0));
        // Bullet counts these angles with the opposite sign, which matters for a lopsided range:
        // -30 to 60 degrees is stored as -60 to 30. The Y and Z ranges are symmetric, so the plain
        // call gives the same result.
        constraint->setLimitReversed(3, glm::radians(kLowX), glm::radians(kHighX));
        constraint->setLimit(4, -glm::radians(kSwingY), glm::radians(kSwingY));
        constraint->setLimit(5, -glm::radians(kSwingZ), glm::radians(kSwingZ));
        // Axes 3 to 5 are the rotations. Spring and damper match the engine scene's X and YZ
        // drives.
        for (int axis = 3; axis < 6; ++axis) {
            constraint->SetDrive(axis, {kSpring, kDamper, std::numeric_limits<float>::max(), 0.0f});
        }
        // The second argument turns off collision between the two joined bodies and registers the
        // constraint with them.
        world.addConstraint(constraint.get(), true);
        constraints.push_back(std::move(constraint));
    }

    // Declaration order matters: the world is built from the four objects above it, so they must
    // be constructed before it and destroyed after it. Likewise constraints go before bodies, and
    // bodies before the shapes they point to.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    SameRagdollFilter filter;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<engine::DriveConstraint>> constraints;
};

void BM_BareBulletRagdollStep(benchmark::State& state) {
    BareScene scene(int(state.range(0)));
    for (auto _ : state) scene.world.stepSimulation(kStep, 0);
    // The ground is left out, so 10 ragdolls count as 110 bodies.
    state.counters["bodies"] = double(scene.bodies.size() - 1);
}

}  // namespace

// Both benchmarks run the same ragdoll counts, so their results can be compared pair by pair.
BENCHMARK(BM_RagdollStep)->Arg(1)->Arg(4)->Arg(10)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBulletRagdollStep)->Arg(1)->Arg(4)->Arg(10)->Arg(32)->Unit(benchmark::kMicrosecond);
