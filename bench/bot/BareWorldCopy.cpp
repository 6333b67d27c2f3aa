#include "BareWorldCopy.h"

#include "engine/physics/DriveConstraint.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace bench {

bool BareWorldCopy::PairTable::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const int first = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex();
    const int second = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex();
    if (first < 0 || second < 0 || first >= count || second >= count) return false;
    return collide[static_cast<size_t>(first) * count + second];
}

BareWorldCopy::BareWorldCopy(const btDiscreteDynamicsWorld& source)
    : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    auto& from = const_cast<btDiscreteDynamicsWorld&>(source);
    _world.getSolverInfo() = from.getSolverInfo();
    _world.setGravity(from.getGravity());
    _world.setForceUpdateAllAabbs(from.getForceUpdateAllAabbs());
    _world.getPairCache()->setOverlapFilterCallback(&_pairs);
    CopyObjects(source);
    CopyJoints(source);
}

void BareWorldCopy::Step(float seconds) { _world.stepSimulation(seconds, 0); }

int BareWorldCopy::AwakeBodyCount() const {
    int awake = 0;
    for (const auto& object : _objects) {
        const btRigidBody* body = btRigidBody::upcast(object.get());
        if (body && body->getInvMass() > 0 && body->isActive()) ++awake;
    }
    return awake;
}

BareWorldCopy::~BareWorldCopy() {
    for (auto& joint : _joints) _world.removeConstraint(joint.get());
    for (auto& object : _objects) _world.removeCollisionObject(object.get());
}

btCollisionShape* BareWorldCopy::CopyShape(const btCollisionShape& shape) {
    std::unique_ptr<btCollisionShape> copy;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            auto made = std::make_unique<btBoxShape>(box.getHalfExtentsWithoutMargin() + btVector3(1, 1, 1) * box.getMargin());
            made->setMargin(box.getMargin());
            copy = std::move(made);
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btScalar radius = capsule.getRadius();
            const btScalar straight = 2 * capsule.getHalfHeight();
            switch (capsule.getUpAxis()) {
                case 0: copy = std::make_unique<btCapsuleShapeX>(radius, straight); break;
                case 2: copy = std::make_unique<btCapsuleShapeZ>(radius, straight); break;
                default: copy = std::make_unique<btCapsuleShape>(radius, straight); break;
            }
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            auto made = std::make_unique<btCompoundShape>(true, compound.getNumChildShapes());
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                made->addChildShape(compound.getChildTransform(i), CopyShape(*compound.getChildShape(i)));
            }
            copy = std::move(made);
            break;
        }
        default:
            std::fprintf(stderr, "bare world copy: shape type %d is not copied\n", shape.getShapeType());
            copy = std::make_unique<btSphereShape>(0.01f);
            break;
    }
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) copy->setLocalScaling(shape.getLocalScaling());
    _shapes.push_back(std::move(copy));
    return _shapes.back().get();
}

void BareWorldCopy::CopyObjects(const btDiscreteDynamicsWorld& source) {
    const btCollisionObjectArray& objects = source.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& original = *objects[i];
        btCollisionShape* shape = CopyShape(*original.getCollisionShape());
        std::unique_ptr<btCollisionObject> copy;
        if (const btRigidBody* body = btRigidBody::upcast(&original)) {
            const btScalar inverseMass = body->getInvMass();
            const btVector3 inverseInertia = body->getInvInertiaDiagLocal();
            auto inverse = [](btScalar value) { return value > 0 ? 1 / value : btScalar(0); };
            btRigidBody::btRigidBodyConstructionInfo info(
                inverse(inverseMass), nullptr, shape,
                btVector3(inverse(inverseInertia.x()), inverse(inverseInertia.y()), inverse(inverseInertia.z())));
            info.m_startWorldTransform = body->getWorldTransform();
            info.m_linearDamping = body->getLinearDamping();
            info.m_angularDamping = body->getAngularDamping();
            info.m_friction = body->getFriction();
            info.m_rollingFriction = body->getRollingFriction();
            info.m_restitution = body->getRestitution();
            info.m_linearSleepingThreshold = body->getLinearSleepingThreshold();
            info.m_angularSleepingThreshold = body->getAngularSleepingThreshold();
            auto made = std::make_unique<btRigidBody>(info);
            made->setLinearVelocity(body->getLinearVelocity());
            made->setAngularVelocity(body->getAngularVelocity());
            made->setLinearFactor(body->getLinearFactor());
            made->setAngularFactor(body->getAngularFactor());
            made->setFlags(body->getFlags());
            made->setCollisionFlags(body->getCollisionFlags());
            made->setDeactivationTime(body->getDeactivationTime());
            made->forceActivationState(body->getActivationState());
            made->setGravity(body->getGravity());
            copy = std::move(made);
        } else {
            copy = std::make_unique<btCollisionObject>();
            copy->setCollisionShape(shape);
            copy->setWorldTransform(original.getWorldTransform());
            copy->setFriction(original.getFriction());
            copy->setRestitution(original.getRestitution());
            copy->setCollisionFlags(original.getCollisionFlags());
            copy->forceActivationState(original.getActivationState());
        }
        copy->setUserIndex(static_cast<int>(_objects.size()));
        _sources.push_back(&original);
        const btBroadphaseProxy* proxy = original.getBroadphaseHandle();
        const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
        const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
        if (btRigidBody* body = btRigidBody::upcast(copy.get())) {
            _world.addRigidBody(body, group, mask);
            // Adding a body sets the world's gravity on it; keep the source body's own.
            body->setGravity(btRigidBody::upcast(&original)->getGravity());
        } else {
            _world.addCollisionObject(copy.get(), group, mask);
        }
        _objects.push_back(std::move(copy));
    }
    // The source's filter, asked now for every pair.
    auto& from = const_cast<btDiscreteDynamicsWorld&>(source);
    btOverlapFilterCallback* filter = from.getPairCache()->getOverlapFilterCallback();
    _pairs.count = static_cast<int>(_sources.size());
    _pairs.collide.assign(_sources.size() * _sources.size(), false);
    for (size_t a = 0; a < _sources.size(); ++a) {
        for (size_t b = 0; b < _sources.size(); ++b) {
            btBroadphaseProxy* first = const_cast<btCollisionObject*>(_sources[a])->getBroadphaseHandle();
            btBroadphaseProxy* second = const_cast<btCollisionObject*>(_sources[b])->getBroadphaseHandle();
            if (!first || !second || a == b) continue;
            bool collides = (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
                            (second->m_collisionFilterGroup & first->m_collisionFilterMask) != 0;
            if (collides && filter) collides = filter->needBroadphaseCollision(first, second);
            _pairs.collide[a * _sources.size() + b] = collides;
        }
    }
}

btRigidBody* BareWorldCopy::CopyOf(std::unordered_map<const btCollisionObject*, btRigidBody*>& copies,
                                   const btRigidBody& body) {
    if (auto found = copies.find(&body); found != copies.end()) return found->second;
    // A joint to the source's fixed body, which is not in its world: a fixed body of the copy's own.
    auto fixed = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);
    fixed->setWorldTransform(body.getWorldTransform());
    btRigidBody* made = fixed.get();
    _objects.push_back(std::move(fixed));
    copies.emplace(&body, made);
    return made;
}

void BareWorldCopy::CopyJoints(const btDiscreteDynamicsWorld& source) {
    std::unordered_map<const btCollisionObject*, btRigidBody*> copies;
    for (size_t i = 0; i < _sources.size(); ++i) {
        if (btRigidBody* body = btRigidBody::upcast(_objects[i].get())) copies[_sources[i]] = body;
    }
    for (int i = 0; i < source.getNumConstraints(); ++i) {
        const auto* joint = dynamic_cast<const engine::DriveConstraint*>(source.getConstraint(i));
        if (!joint) continue;
        const btRigidBody& a = joint->getRigidBodyA();
        const btRigidBody& b = joint->getRigidBodyB();
        btRigidBody* copyA = CopyOf(copies, a);
        btRigidBody* copyB = CopyOf(copies, b);
        // A pair the joint keeps from colliding stays that way.
        const bool noCollision = !a.checkCollideWithOverride(&b);
        _joints.push_back(joint->CopyBetween(*copyA, *copyB));
        _world.addConstraint(_joints.back().get(), noCollision);
    }
}

}  // namespace bench
