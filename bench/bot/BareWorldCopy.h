#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class DriveConstraint;
}

namespace bench {

// A bare Bullet world holding a copy of another world as it is at the moment of the copy: its
// bodies and static colliders (shapes, masses, poses, velocities, materials, sleeping state), the
// pairs its filter lets collide, its joints and its solver settings. The copy owns all of it, so
// the source may go on and change; stepping the copy costs what Bullet alone costs for those bodies.
class BareWorldCopy {
public:
    explicit BareWorldCopy(const btDiscreteDynamicsWorld& source);
    ~BareWorldCopy();
    BareWorldCopy(const BareWorldCopy&) = delete;
    BareWorldCopy& operator=(const BareWorldCopy&) = delete;

    void Step(float seconds);
    // Bodies awake now (neither asleep nor fixed).
    int AwakeBodyCount() const;
    int ObjectCount() const { return _world.getNumCollisionObjects(); }
    int JointCount() const { return _world.getNumConstraints(); }

private:
    // Lets the pairs collide that the source's filter let collide when the copy was made.
    struct PairTable : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        int count = 0;
        std::vector<bool> collide;  // count x count, by the objects' user index
    };

    btCollisionShape* CopyShape(const btCollisionShape& shape);
    void CopyObjects(const btDiscreteDynamicsWorld& source);
    void CopyJoints(const btDiscreteDynamicsWorld& source);
    btRigidBody* CopyOf(std::unordered_map<const btCollisionObject*, btRigidBody*>& copies, const btRigidBody& body);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    PairTable _pairs;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<const btCollisionObject*> _sources;  // by copy's user index
    std::vector<std::unique_ptr<engine::DriveConstraint>> _joints;
};

}  // namespace bench
