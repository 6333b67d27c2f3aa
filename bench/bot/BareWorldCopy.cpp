/*
 * Measures what Bullet's own stepping costs for a source world by driving a private duplicate
 * through the source's recorded states and timing the steps. The constructor copies objects before
 * joints, because joints look up the copied bodies, and the index an object gets there links its
 * source address, its copy and its row in the pair table. Record appends a step's states to two
 * flat arrays shared by all steps, and Replay loads them slice by slice into the copy, steps it
 * and empties the arrays. Objects and joints found missing during Record leave the copy's world
 * later, when Replay reaches that step.
 */
#include "BareWorldCopy.h"

#include "ThreadClock.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace bench {

// The table is a flat square indexed by the user indices that CopyObjects hands out: with count 3,
// objects 1 and 2 use entry 1 * 3 + 2 = 5. An index outside the table, such as Bullet's default of
// -1, collides with nothing.
bool BareWorldCopy::PairTable::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const int first = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex();
    const int second = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex();
    if (first < 0 || second < 0 || first >= count || second >= count) return false;
    return collide[static_cast<size_t>(first) * count + second];
}

// The world keeps pointers to the dispatcher, broadphase, solver and configuration, so those
// members have to be declared before it and outlive it.
BareWorldCopy::BareWorldCopy(const btDiscreteDynamicsWorld& source)
    : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_solver, &_configuration) {
    // Some of the Bullet getters needed here are not const. The cast serves reading alone; nothing
    // is written to the source.
    auto& from = const_cast<btDiscreteDynamicsWorld&>(source);
    _world.getSolverInfo() = from.getSolverInfo();
    _world.setGravity(from.getGravity());
    _world.setForceUpdateAllAabbs(from.getForceUpdateAllAabbs());
    // Set before any object is added. The table is still empty then and refuses every pair, so no
    // pair gets in before CopyObjects has asked the source's filter.
    _world.getPairCache()->setOverlapFilterCallback(&_pairs);
    CopyObjects(source);
    CopyJoints(source);
}

// The joints, objects and shapes are declared after the world and so are destroyed before it; they
// have to be taken out of it first. Joints go before the bodies they refer to. The second loop
// runs over _sources and not _objects, because the fixed bodies that CopyOf appends to _objects
// were never added to the world.
BareWorldCopy::~BareWorldCopy() {
    for (size_t i = 0; i < _joints.size(); ++i) {
        if (_jointAlive[i]) _world.removeConstraint(_joints[i].get());
    }
    for (size_t i = 0; i < _sources.size(); ++i) {
        if (_sources[i].alive) _world.removeCollisionObject(_objects[i].get());
    }
}

void BareWorldCopy::Record(const btDiscreteDynamicsWorld& source, float seconds) {
    StepRecord step;
    step.seconds = seconds;
    step.iterations = const_cast<btDiscreteDynamicsWorld&>(source).getSolverInfo().m_numIterations;
    // The current array sizes mark where this step's slice begins. They have to be read before the
    // two calls below append to the arrays.
    step.firstObject = _objectStates.size();
    step.firstJoint = _jointStates.size();
    // Objects go first: losing one also retires its joints, and RecordJoints then skips those
    // instead of listing them twice.
    RecordObjects(source, step);
    RecordJoints(source, step);
    _steps.push_back(std::move(step));
}

void BareWorldCopy::RecordObjects(const btDiscreteDynamicsWorld& source, StepRecord& step) {
    // The step being recorded is not in _steps yet, so the first stamp is 1 and never equals the 0
    // that _seen is filled with.
    const int stamp = static_cast<int>(_steps.size()) + 1;
    _seen.assign(_sources.size(), 0);
    const btCollisionObjectArray& objects = source.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& object = *objects[i];
        const auto found = _objectIndex.find(&object);
        const btRigidBody* body = btRigidBody::upcast(&object);
        const btScalar inverseMass = body ? body->getInvMass() : 0;
        // The address alone does not prove identity, so shape type and inverse mass have to agree
        // too. A body whose mass goes from 1 to 2 has its inverse change from 1 to 0.5 and no
        // longer matches; it gets no stamp, and the loop below then drops its copy.
        if (found == _objectIndex.end() || _sources[found->second].shapeType != object.getCollisionShape()->getShapeType() ||
            _sources[found->second].inverseMass != inverseMass) {
            ++_unmatched;
            _stale = true;
            continue;
        }
        // A new proxy means the source filters the object's pairs anew (a layer or an ignored pair changed).
        if (object.getBroadphaseHandle() != _sources[found->second].proxy) _stale = true;
        _seen[found->second] = stamp;
        ObjectState state;
        state.index = found->second;
        state.pose = object.getWorldTransform();
        state.interpolationPose = object.getInterpolationWorldTransform();
        state.activation = object.getActivationState();
        state.deactivationTime = object.getDeactivationTime();
        // Other collision objects have no velocities or forces; theirs stay unset, and Apply does
        // not read them.
        if (body) {
            state.linearVelocity = body->getLinearVelocity();
            state.angularVelocity = body->getAngularVelocity();
            state.force = body->getTotalForce();
            state.torque = body->getTotalTorque();
        }
        _objectStates.push_back(state);
    }
    for (size_t i = 0; i < _sources.size(); ++i) {
        if (!_sources[i].alive || _seen[i] == stamp) continue;
        // Gone from the source: a new object made at the same address is not this one.
        _sources[i].alive = false;
        // The source object may already be destroyed, so its address serves here as a lookup key
        // and is not followed.
        _objectIndex.erase(_sources[i].object);
        step.lostObjects.push_back(static_cast<int>(i));
        // Its joints go with it.
        for (size_t j = 0; j < _joints.size(); ++j) {
            const btCollisionObject* copy = _objects[i].get();
            // Compares against the copied bodies, since the joints held here connect copies and
            // not source objects.
            if (!_jointAlive[j] || (&_joints[j]->getRigidBodyA() != copy && &_joints[j]->getRigidBodyB() != copy)) continue;
            _jointAlive[j] = false;
            _jointIndex.erase(_jointSources[j]);
            step.lostJoints.push_back(static_cast<int>(j));
        }
    }
}

// Follows DriveConstraint joints alone; another kind of constraint is passed over without making
// the copy stale, just as CopyJoints leaves it out.
void BareWorldCopy::RecordJoints(const btDiscreteDynamicsWorld& source, StepRecord& step) {
    const int stamp = static_cast<int>(_steps.size()) + 1;
    _seen.assign(_joints.size(), 0);
    for (int i = 0; i < source.getNumConstraints(); ++i) {
        const auto* joint = dynamic_cast<const engine::DriveConstraint*>(source.getConstraint(i));
        const auto found = joint ? _jointIndex.find(joint) : _jointIndex.end();
        // A null joint yields the end iterator, so the first test keeps the later ones from
        // following it. The bodies are compared because a new joint could reuse an old address;
        // such a joint is not stamped, and the old one is then listed as lost.
        if (found == _jointIndex.end() || &joint->getRigidBodyA() != _jointBodies[found->second].first ||
            &joint->getRigidBodyB() != _jointBodies[found->second].second) {
            if (joint) _stale = true;
            continue;
        }
        _seen[found->second] = stamp;
        JointState state;
        state.index = found->second;
        state.frameA = joint->getFrameOffsetA();
        state.frameB = joint->getFrameOffsetB();
        state.drives = joint->Drives();
        state.enabled = joint->isEnabled();
        _jointStates.push_back(state);
    }
    for (size_t i = 0; i < _joints.size(); ++i) {
        // Joints already retired together with an object are no longer alive and are skipped, so
        // an index enters the lost lists once.
        if (!_jointAlive[i] || _seen[i] == stamp) continue;
        _jointAlive[i] = false;
        _jointIndex.erase(_jointSources[i]);
        step.lostJoints.push_back(static_cast<int>(i));
    }
}

// Brings the copy to the state the source had just before the step. The two end indices are
// exclusive and close the slices that the record opens with firstObject and firstJoint. Lost
// joints are removed before lost objects, so that no joint in the world is left holding a body
// that has gone.
void BareWorldCopy::Apply(const StepRecord& step, size_t objectsEnd, size_t jointsEnd) {
    for (int index : step.lostJoints) _world.removeConstraint(_joints[index].get());
    for (int index : step.lostObjects) _world.removeCollisionObject(_objects[index].get());
    _world.getSolverInfo().m_numIterations = step.iterations;
    for (size_t i = step.firstObject; i < objectsEnd; ++i) {
        const ObjectState& state = _objectStates[i];
        btCollisionObject& object = *_objects[state.index];
        if (btRigidBody* body = btRigidBody::upcast(&object)) {
            body->setCenterOfMassTransform(state.pose);
            // Has to follow setCenterOfMassTransform, which overwrites the interpolation pose as
            // well.
            body->setInterpolationWorldTransform(state.interpolationPose);
            body->setLinearVelocity(state.linearVelocity);
            body->setAngularVelocity(state.angularVelocity);
            // The apply calls add to what is already there, so the old totals are cleared first.
            body->clearForces();
            body->applyCentralForce(state.force);
            body->applyTorque(state.torque);
        } else if (!(object.getWorldTransform() == state.pose)) {
            object.setWorldTransform(state.pose);
            _world.updateSingleAabb(&object);
        }
        // The plain setter ignores a change away from the states that disable deactivation or
        // simulation, so the state is forced.
        object.forceActivationState(state.activation);
        object.setDeactivationTime(state.deactivationTime);
    }
    for (size_t i = step.firstJoint; i < jointsEnd; ++i) {
        const JointState& state = _jointStates[i];
        engine::DriveConstraint& joint = *_joints[state.index];
        joint.setFrames(state.frameA, state.frameB);
        for (int axis = 0; axis < 6; ++axis) joint.SetDrive(axis, state.drives[axis]);
        joint.setEnabled(state.enabled);
    }
}

// Steps through the records in order and returns the summed time, or 0 when nothing was recorded.
// Clearing the arrays at the end makes the next Record start again at index 0, while _warm stays
// set, so the uncounted step happens once in the copy's life.
double BareWorldCopy::Replay() {
    double seconds = 0.0;
    for (size_t i = 0; i < _steps.size(); ++i) {
        // A slice ends where the next one begins, and the last ends with the array: with starts 0
        // and 3 and five states, the slices are 0 to 2 and 3 to 4.
        const size_t objectsEnd = i + 1 < _steps.size() ? _steps[i + 1].firstObject : _objectStates.size();
        const size_t jointsEnd = i + 1 < _steps.size() ? _steps[i + 1].firstJoint : _jointStates.size();
        if (!_warm) {
            // A fresh world finds its pairs and contacts in its first step, which the game's world
            // did long ago: that step is not counted.
            Apply(_steps[i], objectsEnd, jointsEnd);
            // With 0 as the maximum number of substeps, Bullet takes one step of exactly the given
            // length instead of dividing it into fixed ones.
            _world.stepSimulation(_steps[i].seconds, 0);
            // The same record is applied again below, and its lost objects and joints have already
            // been removed from the world.
            _steps[i].lostObjects.clear();
            _steps[i].lostJoints.clear();
            _warm = true;
        }
        // After the warm-up this loads the same state a second time, so the counted step starts
        // from the recorded state and not from where the warm-up ended.
        Apply(_steps[i], objectsEnd, jointsEnd);
        const ThreadClock::time_point start = ThreadClock::now();
        _world.stepSimulation(_steps[i].seconds, 0);
        seconds += ThreadClock::Since(start);
    }
    _steps.clear();
    _objectStates.clear();
    _jointStates.clear();
    return seconds;
}

// Builds a new shape of the same kind and returns a plain pointer to it; _shapes keeps the
// ownership. The pointer stays valid while the vector grows, because the shapes themselves do not
// move.
btCollisionShape* BareWorldCopy::CopyShape(const btCollisionShape& shape) {
    std::unique_ptr<btCollisionShape> copy;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            // Bullet stores a box without its margin but its constructor expects the full size:
            // stored extents of 0.96 with a margin of 0.04 give 1 again. setMargin then restores
            // the margin while keeping that outer size.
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
            // getHalfHeight covers half of the straight part without the round caps, and the
            // constructors take the whole of it: 0.5 becomes 1.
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
                // The recursive call puts the child into _shapes too, which it needs because a
                // compound shape does not own its children.
                made->addChildShape(compound.getChildTransform(i), CopyShape(*compound.getChildShape(i)));
            }
            copy = std::move(made);
            break;
        }
        default:
            std::fprintf(stderr, "bare world copy: shape type %d is not copied\n", shape.getShapeType());
            // A tiny sphere stands in for a kind that is not handled, so the object still gets a
            // shape and keeps its index.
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
            // Bodies store inverses while the constructor wants mass and inertia: 0.5 becomes 2.
            // An inverse of 0 means immovable, which the constructor also writes as 0, so it is
            // passed on without dividing.
            auto inverse = [](btScalar value) { return value > 0 ? 1 / value : btScalar(0); };
            btRigidBody::btRigidBodyConstructionInfo info(
                inverse(inverseMass), nullptr, shape,
                btVector3(inverse(inverseInertia.x()), inverse(inverseInertia.y()), inverse(inverseInertia.z())));
            // There is no motion state, so the starting pose is taken from here.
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
        // _objects and _sources grow together in this loop, so this number is the object's index
        // in both and its row in the pair table.
        copy->setUserIndex(static_cast<int>(_objects.size()));
        _objectIndex.emplace(&original, static_cast<int>(_sources.size()));
        _sources.push_back({&original, original.getBroadphaseHandle(), original.getCollisionShape()->getShapeType(),
                            btRigidBody::upcast(&original) ? btRigidBody::upcast(&original)->getInvMass() : btScalar(0)});
        const btBroadphaseProxy* proxy = original.getBroadphaseHandle();
        // An object without a broadphase proxy has no filter values to copy and gets Bullet's
        // defaults.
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
            btBroadphaseProxy* first = const_cast<btCollisionObject*>(_sources[a].object)->getBroadphaseHandle();
            btBroadphaseProxy* second = const_cast<btCollisionObject*>(_sources[b].object)->getBroadphaseHandle();
            // An object never pairs with itself, and one without a proxy cannot be put to the
            // filter; both entries stay false.
            if (!first || !second || a == b) continue;
            // Both directions have to match: group 1 with mask 2 meets group 2 with mask 1, but
            // not group 2 with mask 4. The source's filter, if there is one, can then still refuse
            // the pair.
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
    // Owned here but neither added to the world nor entered in _sources, so these bodies sit
    // behind the indexed objects. Entering the body in copies lets later joints to the same source
    // body share it.
    _objects.push_back(std::move(fixed));
    copies.emplace(&body, made);
    return made;
}

// Has to run after CopyObjects, whose copies it looks up. Positions in _sources and _objects still
// agree here, because CopyOf appends its extra bodies after the map has been filled.
void BareWorldCopy::CopyJoints(const btDiscreteDynamicsWorld& source) {
    std::unordered_map<const btCollisionObject*, btRigidBody*> copies;
    for (size_t i = 0; i < _sources.size(); ++i) {
        if (btRigidBody* body = btRigidBody::upcast(_objects[i].get())) copies[_sources[i].object] = body;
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
        // The size before the insertions below is this joint's position in all four parallel
        // lists, and JointState::index refers to it.
        _jointIndex.emplace(joint, static_cast<int>(_joints.size()));
        _jointSources.push_back(joint);
        _jointBodies.emplace_back(&a, &b);
        _jointAlive.push_back(true);
        _joints.push_back(joint->CopyBetween(*copyA, *copyB));
        _world.addConstraint(_joints.back().get(), noCollision);
    }
}

}  // namespace bench
