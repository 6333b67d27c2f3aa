#pragma once

#include "engine/physics/DriveConstraint.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bench {

// A bare Bullet world holding a copy of another world as it is at the moment of the copy: its
// bodies and static colliders (shapes, masses, poses, velocities, materials, sleeping state), the
// pairs its filter lets collide, its joints and its solver settings. The copy owns all of it, so
// the source may go on and change.
//
// Then it follows the source: Record keeps the source as it is just before each of its steps
// (every pose, velocity, force and sleeping state, every joint's frames and drives, the solver's
// iterations), and Replay steps the copy once for each recorded step, each time from that state.
// So the copy steps the same bodies in the same motion, waking and sleeping with the game's, and
// what its steps cost is what Bullet alone costs for the game's world. Objects and joints the
// source loses leave the copy. Ones it gains, and objects whose pairs it filters anew, make the
// copy stale: a new copy should then take over (UnmatchedObjects counts what a copy stepped without).
class BareWorldCopy {
public:
    explicit BareWorldCopy(const btDiscreteDynamicsWorld& source);
    ~BareWorldCopy();
    BareWorldCopy(const BareWorldCopy&) = delete;
    BareWorldCopy& operator=(const BareWorldCopy&) = delete;

    // Keeps the source's state just before a step of this length.
    void Record(const btDiscreteDynamicsWorld& source, float seconds);
    // Steps through every recorded step and forgets them; returns this thread's CPU seconds spent
    // inside Bullet's steps (setting each step's state is not counted).
    double Replay();

    int ObjectCount() const { return _world.getNumCollisionObjects(); }
    // Source objects met while recording that the copy has not got, summed over the steps.
    long UnmatchedObjects() const { return _unmatched; }
    // The source has changed in a way the copy cannot follow.
    bool Stale() const { return _stale; }

private:
    // Lets the pairs collide that the source's filter let collide when the copy was made.
    struct PairTable : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        int count = 0;
        std::vector<bool> collide;  // count x count, by the objects' user index
    };

    struct ObjectState {
        int index = 0;  // the copy's object
        btTransform pose, interpolationPose;
        btVector3 linearVelocity, angularVelocity, force, torque;
        int activation = 0;
        btScalar deactivationTime = 0;
    };
    struct JointState {
        int index = 0;  // the copy's joint
        btTransform frameA, frameB;
        std::array<engine::DriveConstraint::Drive, 6> drives;
        bool enabled = true;
    };
    struct StepRecord {
        float seconds = 0;
        int iterations = 0;
        size_t firstObject = 0, firstJoint = 0;  // into _objectStates and _jointStates
        std::vector<int> lostObjects, lostJoints;  // to take out of the copy before this step
    };
    // What the copy knows of one source object, to tell it from a new one at the same address.
    struct Source {
        const btCollisionObject* object = nullptr;
        const btBroadphaseProxy* proxy = nullptr;
        int shapeType = 0;
        btScalar inverseMass = 0;
        bool alive = true;
    };

    btCollisionShape* CopyShape(const btCollisionShape& shape);
    void CopyObjects(const btDiscreteDynamicsWorld& source);
    void CopyJoints(const btDiscreteDynamicsWorld& source);
    btRigidBody* CopyOf(std::unordered_map<const btCollisionObject*, btRigidBody*>& copies, const btRigidBody& body);
    void RecordObjects(const btDiscreteDynamicsWorld& source, StepRecord& step);
    void RecordJoints(const btDiscreteDynamicsWorld& source, StepRecord& step);
    void Apply(const StepRecord& step, size_t objectsEnd, size_t jointsEnd);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    PairTable _pairs;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<Source> _sources;  // by copy's user index
    std::unordered_map<const btCollisionObject*, int> _objectIndex;
    std::vector<std::unique_ptr<engine::DriveConstraint>> _joints;
    std::vector<const btTypedConstraint*> _jointSources;  // by joint
    std::vector<std::pair<const btRigidBody*, const btRigidBody*>> _jointBodies;  // the source joint's bodies
    std::vector<bool> _jointAlive;
    std::unordered_map<const btTypedConstraint*, int> _jointIndex;

    std::vector<StepRecord> _steps;
    std::vector<ObjectState> _objectStates;
    std::vector<JointState> _jointStates;
    std::vector<int> _seen;  // scratch: the step an object or joint was last recorded in
    long _unmatched = 0;
    bool _stale = false;
    bool _warm = false;  // the copy has taken its first, uncounted step
};

}  // namespace bench
