/*
 * Keeps the engine's bodies, colliders and joints in step with a Bullet world and answers overlap
 * and ray queries against it. Each Step applies pending changes, writes entity poses into Bullet,
 * simulates, reads the poses back and then reports contacts. Registration decides which body a
 * collider belongs to: the nearest registered one at or above its entity, or none, which leaves a
 * solid collider static. Settings mostly raise dirty flags that PrepareStep settles before the
 * next simulation, while filter changes refresh the broadphase at once.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Entity.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {

// Each layer is one bit of a 32-bit mask.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

// The item remembers its position in the list, which lets RemoveIndexed find it without a search.
template <typename T>
void PhysicsWorld::AddIndexed(std::vector<T*>& list, T& item) {
    item._registryIndex = int(list.size());
    list.push_back(&item);
}

// The last item fills the gap: removing A from [A, B, C] leaves [C, B] with C at index 0. The
// order is lost, so for _bodies the caller must set _orderDirty. An item that is not in the list
// is left alone.
template <typename T>
void PhysicsWorld::RemoveIndexed(std::vector<T*>& list, T& item) {
    const int index = item._registryIndex;
    if (index < 0 || size_t(index) >= list.size() || list[index] != &item) return;
    list[index] = list.back();
    list[index]->_registryIndex = index;
    list.pop_back();
    // Comes last because the item may itself be the last one, in which case the lines above have
    // just written its old index back.
    item._registryIndex = -1;
}

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _contacts(std::make_unique<ContactTracker>()) {
    _layerMasks.fill(kAllLayers);
    _filter = std::make_unique<CollisionFilter>(_layerMasks);
    _dynamics = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                          _configuration.get());
    _dynamics->getPairCache()->setOverlapFilterCallback(_filter.get());
    _dynamics->setGravity(ToBullet(_gravity));
    // Static objects are moved by hand (and their boxes updated then); only moving ones are
    // re-boxed every step.
    _dynamics->setForceUpdateAllAabbs(false);
    _dynamics->getSolverInfo().m_numIterations = _defaultIterations;
    // Zero mass makes this a body that no force can move. It is not added to the dynamics world
    // here.
    btRigidBody::btRigidBodyConstructionInfo fixed(0.0f, nullptr, nullptr);
    _fixedBody = std::make_unique<btRigidBody>(fixed);
}

PhysicsWorld::~PhysicsWorld() { DetachEverything(); }

// Loops over copies, since Unregister reorders the lists. Joints go first, while their bodies are
// still there, and colliders go before bodies so that a leaving body has none to hand on to
// another.
void PhysicsWorld::DetachEverything() {
    for (ConfigurableJoint* joint : std::vector(_joints)) Unregister(*joint);
    for (Collider* collider : std::vector(_colliders)) Unregister(*collider);
    for (RigidBody* body : std::vector(_bodies)) Unregister(*body);
    _contacts->Clear();
}

void PhysicsWorld::OnPhysicsStep(World&, float seconds) { Step(seconds); }

void PhysicsWorld::Step(float seconds) {
    // Written this way round so that NaN is refused along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    PrepareStep(seconds);
    PushPoses();
    if (_stepWatcher) _stepWatcher(*_dynamics, seconds);
    // With zero substeps allowed, Bullet simulates exactly this time in one go, without splitting
    // it or saving a remainder.
    _dynamics->stepSimulation(seconds, 0);
    // Counted before Gather, so the first step is number 1 and differs from the 0 that a new pair
    // starts with.
    ++_stepCount;
    // Entities get their new poses before Dispatch, so the hooks see where things are after the
    // step.
    PullPoses();
    _contacts->Gather(*_dispatcher, _stepCount);
    _contacts->Dispatch();
}

// Runs before PushPoses, which reads the _parentBody pointers. Unregistering a body marks the
// order dirty, so SortBodies replaces those pointers before they are read again.
void PhysicsWorld::PrepareStep(float seconds) {
    // A run of equal steps skips this loop; a body registered in between gets its damping in
    // Register.
    if (seconds != _stepSeconds) {
        _stepSeconds = seconds;
        for (RigidBody* body : _bodies) body->ApplyDamping();
    }
    if (_iterationsDirty) {
        _dynamics->getSolverInfo().m_numIterations = SolverIterations();
        _iterationsDirty = false;
    }
    if (_orderDirty) SortBodies();
    if (_jointsWaiting) RetryJoints();
}

void PhysicsWorld::PushPoses() {
    for (RigidBody* body : _bodies) {
        // The entity was moved under another parent since the last sort. The flag is picked up by
        // the next PrepareStep.
        if (body->_parentBody && body->GetTransform().Parent() != &body->_parentBody->GetTransform()) _orderDirty = true;
        body->PushPose();
    }
    for (Collider* collider : _colliders) {
        // Solid colliders attached to a body have no object of their own and move with the body's
        // shape.
        if (collider->_objectInWorld) collider->PushOwnPose();
    }
}

// Relies on the order SortBodies made, with parents ahead of their children.
void PhysicsWorld::PullPoses() {
    for (RigidBody* body : _bodies) body->PullPose();
}

// Depth counts all transforms above the body, with or without bodies of their own: a body two
// levels below a root has depth 2.
void PhysicsWorld::SortBodies() {
    // Everything is reset in a pass of its own, because the last loop sets _parentOfBodies on
    // bodies other than the one it is visiting.
    for (RigidBody* body : _bodies) {
        body->_depth = 0;
        body->_parentBody = nullptr;
        body->_parentOfBodies = false;
        for (const Transform* node = body->GetTransform().Parent(); node; node = node->Parent()) ++body->_depth;
    }
    // Parents first, so a child's entity is placed under its parent's new pose.
    std::stable_sort(_bodies.begin(), _bodies.end(), [](const RigidBody* a, const RigidBody* b) { return a->_depth < b->_depth; });
    for (size_t i = 0; i < _bodies.size(); ++i) {
        RigidBody& body = *_bodies[i];
        // Sorting moved the items, and RemoveIndexed depends on these positions.
        body._registryIndex = int(i);
        const Transform* parent = body.GetTransform().Parent();
        if (!parent) continue;
        // Only the direct parent's entity is searched. A body further up still sorts earlier but
        // doesn't become _parentBody.
        for (const auto& component : parent->GetEntity().Components()) {
            auto* candidate = ComponentCast<RigidBody>(component.get());
            if (candidate && candidate->_physics == this) {
                body._parentBody = candidate;
                candidate->_parentOfBodies = true;
                break;
            }
        }
    }
    _orderDirty = false;
}

// Bullet hands new world gravity to its bodies itself, so each body's own gravity setting is
// applied again afterwards. Sleeping bodies are woken, or they would hang where they are.
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _dynamics->setGravity(ToBullet(gravity));
    for (RigidBody* body : _bodies) {
        body->ApplyGravityFlag();
        body->WakeUp();
    }
}

// Both masks change together, so the table stays symmetric. Switching off 2 and 5 clears bit 5 in
// mask 2 and bit 2 in mask 5.
void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("layer collision between {} and {} ignored: layers are 0..31", layerA, layerB);
        return;
    }
    if (collide) {
        _layerMasks[layerA] |= LayerBit(layerB);
        _layerMasks[layerB] |= LayerBit(layerA);
    } else {
        _layerMasks[layerA] &= ~LayerBit(layerB);
        _layerMasks[layerB] &= ~LayerBit(layerA);
    }
    RefreshLayers(layerA, layerB);
}

// One mask is enough because the table is symmetric. A layer outside the range collides with
// nothing.
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return ValidLayer(layerA) && ValidLayer(layerB) && (_layerMasks[layerA] & LayerBit(layerB)) != 0;
}

// Bullet keeps the pairs it has already let through. Making a new proxy drops them and sends the
// object through the filter again, so a change also reaches objects that overlap right now.
void PhysicsWorld::RefreshLayers(int layerA, int layerB) {
    auto affected = [&](int layer) { return layer == layerA || layer == layerB; };
    for (RigidBody* body : _bodies) {
        if (affected(body->_info.Layer)) _dynamics->refreshBroadphaseProxy(body->_body.get());
    }
    for (Collider* collider : _colliders) {
        if (collider->_objectInWorld && affected(collider->_info.Layer)) _dynamics->refreshBroadphaseProxy(collider->_object.get());
    }
}

// Stored on both sides, so the answer is the same whichever collider is asked. A collider can't
// ignore itself.
void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b) return;
    a.SetIgnored(b, ignore);
    b.SetIgnored(a, ignore);
    // A new proxy for one side filters all its pairs again.
    RefreshFilter(a);
}

bool PhysicsWorld::IsCollisionIgnored(const Collider& a, const Collider& b) const { return a.IgnoresCollisionWith(b); }

void PhysicsWorld::RefreshFilter(Collider& collider) {
    if (collider._physics != this) return;
    if (collider._objectInWorld) {
        _dynamics->refreshBroadphaseProxy(collider._object.get());
    } else if (collider._body && collider._body->_body->getBroadphaseHandle()) {
        _dynamics->refreshBroadphaseProxy(collider._body->_body.get());
    }
}

// At least one iteration is kept. The value reaches the solver in the next PrepareStep.
void PhysicsWorld::SetDefaultSolverIterations(int iterations) {
    _defaultIterations = std::max(1, iterations);
    _iterationsDirty = true;
}

// The solver has one iteration count for the whole world, so the most demanding body sets it. With
// a default of 10 and a body asking for 20 and 4, the result is 20.
int PhysicsWorld::SolverIterations() const {
    int iterations = _defaultIterations;
    for (const RigidBody* body : _bodies) {
        iterations = std::max({iterations, body->_solverIterations, body->_solverVelocityIterations});
    }
    return iterations;
}

int PhysicsWorld::BackendObjectCount() const { return _dynamics->getNumCollisionObjects(); }

// --- Registration -------------------------------------------------------------------------------

void PhysicsWorld::Register(RigidBody& body) {
    // A body already in a world, this one or another, is left as it is.
    if (body._physics) return;
    body._physics = this;
    AddIndexed(_bodies, body);
    _orderDirty = true;
    _iterationsDirty = true;
    body._info.Layer = body.GetEntity().Layer();
    body.ApplyDamping();
    body.ApplyGravityFlag();
    body.ApplyConstraints();
    body.PlaceBackendAtEntity();
    // Set before ReattachSubtree, because FindBodyFor accepts only bodies marked as in the world.
    body._inWorld = true;
    ReattachSubtree(body);
    // Added once its colliders are attached, so Bullet takes it in with its finished shape.
    _dynamics->addRigidBody(body._body.get());
    body.ApplyActivation();
    // Joints may have been waiting for this body.
    RetryJoints();
}

// Takes the body out first and then finds new homes for its colliders. These may move to a body
// higher up or become static.
void PhysicsWorld::Unregister(RigidBody& body) {
    if (body._physics != this) return;
    // The loop runs over a copy, so it holds whatever TearDown does to the body's own list.
    for (ConfigurableJoint* joint : std::vector(body._joints)) joint->TearDown();
    if (body._inWorld) _dynamics->removeRigidBody(body._body.get());
    body._inWorld = false;
    body._body->setLinearVelocity(btVector3(0, 0, 0));
    body._body->setAngularVelocity(btVector3(0, 0, 0));
    body._body->clearForces();
    RemoveIndexed(_bodies, body);
    _orderDirty = true;
    _iterationsDirty = true;
    // The list is set aside and cleared, so the body is already empty when the colliders are
    // attached elsewhere.
    std::vector<Collider*> colliders = std::move(body._colliders);
    body._colliders.clear();
    body.ClearShape();
    // Without this, Reattach would try to detach the collider from the body that is leaving.
    for (Collider* collider : colliders) collider->_body = nullptr;
    // Triggers it carried look for another body, or stay where they are.
    for (Collider* collider : _colliders) {
        // Triggers are not in the body's collider list; they only point to it through _body, so
        // they have to be searched for.
        if (!collider->_trigger || collider->_body != &body) continue;
        collider->_body = nullptr;
        collider->_info.Body = nullptr;
        colliders.push_back(collider);
    }
    // Cleared before the loop below, so FindBodyFor no longer offers this body.
    body._physics = nullptr;
    for (Collider* collider : colliders) Reattach(*collider);
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider._physics) return;
    collider._physics = this;
    AddIndexed(_colliders, collider);
    // The shape has to exist before Reattach puts it into a body or an object of its own.
    collider.BuildShape();
    Reattach(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._physics != this) return;
    collider.RemoveOwnObject();
    // Only solid colliders are part of the body's shape. A trigger just refers to the body, so
    // nothing needs rebuilding.
    if (RigidBody* body = collider._body; body && !collider._trigger) {
        body->DetachCollider(collider);
        body->RebuildShape();
    }
    collider._body = nullptr;
    RemoveIndexed(_colliders, collider);
    collider._physics = nullptr;
}

void PhysicsWorld::Register(ConfigurableJoint& joint) {
    if (joint._physics) return;
    joint._physics = this;
    AddIndexed(_joints, joint);
    // A joint that can't be built yet stays registered and is tried again in each PrepareStep and
    // whenever a body registers.
    if (!joint.TryBuild()) _jointsWaiting = true;
}

void PhysicsWorld::Unregister(ConfigurableJoint& joint) {
    if (joint._physics != this) return;
    joint.TearDown();
    RemoveIndexed(_joints, joint);
    joint._physics = nullptr;
}

// Starts at the collider's own entity and walks up, so the nearest body wins. Returns null when
// there is none.
RigidBody* PhysicsWorld::FindBodyFor(const Collider& collider) const {
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetEntity().Components()) {
            auto* body = ComponentCast<RigidBody>(component.get());
            if (body && body->_physics == this && body->_inWorld) return body;
        }
    }
    return nullptr;
}

// Moves a collider to the body it belongs to now. A trigger keeps an object of its own either way,
// while a solid collider either joins the body's shape or stands alone as a static object.
void PhysicsWorld::Reattach(Collider& collider) {
    if (collider._physics != this) return;
    // A collider on its way out (its entity going inactive, or destroyed) is about to leave.
    if (collider.IsDestroyRequested() || !collider.Enabled() || !collider.GetEntity().IsActiveInHierarchy()) return;
    RigidBody* target = FindBodyFor(collider);
    if (collider._trigger) {
        collider._body = target;
        collider.RefreshOwnObject();
        return;
    }
    // Nothing to do if the body is unchanged. With no body on either side, the collider must also
    // have its own object in the world already, or it still needs one.
    if (collider._body == target && (target || collider._objectInWorld)) return;
    if (RigidBody* old = collider._body) {
        old->DetachCollider(collider);
        old->RebuildShape();
    }
    if (target) {
        // The own object goes first, so the collider isn't in the world twice.
        collider.RemoveOwnObject();
        target->AttachCollider(collider);
        target->RebuildShape();
    } else {
        collider.RefreshOwnObject();
    }
}

// Takes over the colliders at or below the new body, whether they were static or part of a body
// higher up. Those under a nested body stay there, since that body is nearer to them.
void PhysicsWorld::ReattachSubtree(RigidBody& body) {
    for (Collider* collider : body.GetEntity().GetComponentsInChildren<Collider>()) {
        if (collider->_physics != this || FindBodyFor(*collider) != &body) continue;
        if (collider->_trigger) {
            collider->_body = &body;
            collider->RefreshOwnObject();
            continue;
        }
        if (collider->_body == &body) continue;
        if (RigidBody* old = collider->_body) {
            old->DetachCollider(*collider);
            old->RebuildShape();
        }
        collider->RemoveOwnObject();
        body.AttachCollider(*collider);
    }
    // Rebuilt once for all the colliders added above, and also when there were none.
    body.RebuildShape();
}

void PhysicsWorld::RetryJoints() {
    // Cleared first, so the flag ends up set only if some joint still fails.
    _jointsWaiting = false;
    for (ConfigurableJoint* joint : _joints) {
        if (!joint->TryBuild()) _jointsWaiting = true;
    }
}

// --- Queries ------------------------------------------------------------------------------------

namespace {

// Gathers candidates by bounding box only. Returning true keeps the search going.
struct CollectObjects : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*>* objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The index counts only when there are several colliders. With a single one it may be -1 or a
// triangle of a mesh, so it is not looked at.
Collider* ChildCollider(const RigidBody& body, int childIndex) {
    const auto& colliders = body.Colliders();
    if (colliders.empty()) return nullptr;
    if (colliders.size() > 1 && childIndex >= 0 && size_t(childIndex) < colliders.size()) return colliders[childIndex];
    return colliders.front();
}

// Finds the closest hit on the wanted layers. Layers are tested per hit rather than per object,
// because the colliders of one body can sit on entities with different layers.
class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, uint32_t layerMask, bool includeTriggers)
        : ClosestRayResultCallback(from, to), _layerMask(layerMask), _includeTriggers(includeTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* info = static_cast<const CollisionObjectInfo*>(object->getUserPointer());
        return info && (_includeTriggers || !info->Trigger);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        auto* info = static_cast<const CollisionObjectInfo*>(result.m_collisionObject->getUserPointer());
        // For a compound shape, Bullet reports the child's index in the triangle field.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = info->Own ? info->Own : ChildCollider(*info->Body, child);
        // Returning the old fraction leaves the ray at its length, so an unwanted collider doesn't
        // hide what lies behind it.
        if (!collider || (_layerMask & LayerBit(collider->GetEntity().Layer())) == 0) return m_closestHitFraction;
        Hit = collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    Collider* Hit = nullptr;

private:
    uint32_t _layerMask;
    bool _includeTriggers;
};

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   bool includeTriggers) const {
    std::vector<Collider*> found;
    OverlapSphere(center, radius, found, layerMask, includeTriggers);
    return found;
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& found,
                                 uint32_t layerMask, bool includeTriggers) const {
    // Cleared before the radius check, so a negative or NaN radius gives an empty result and not
    // the previous one.
    found.clear();
    if (!(radius >= 0.0f)) return;
    // Broadphase boxes lag a fast body by up to a step; a little slack keeps it in the search.
    const glm::vec3 reach(radius + 0.1f);
    std::vector<const btCollisionObject*> objects;
    CollectObjects collect;
    collect.objects = &objects;
    _broadphase->aabbTest(ToBullet(center - reach), ToBullet(center + reach), collect);
    auto consider = [&](Collider* collider) {
        if (collider->_trigger && !includeTriggers) return;
        if ((layerMask & LayerBit(collider->GetEntity().Layer())) == 0) return;
        // The exact distance decides, so the slack adds no false hits: with radius 2 the box
        // reaches 2.1, and a collider 2.05 away is considered but not returned.
        if (collider->DistanceTo(center) <= radius) found.push_back(collider);
    };
    for (const btCollisionObject* object : objects) {
        auto* info = static_cast<const CollisionObjectInfo*>(object->getUserPointer());
        if (!info) continue;
        if (info->Own) {
            consider(info->Own);
        } else {
            // A body is one object in the broadphase, so each of its colliders is tested
            // separately.
            for (Collider* collider : info->Body->Colliders()) consider(collider);
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                uint32_t layerMask, bool includeTriggers) const {
    const float length = glm::length(direction);
    // A direction too short to normalize, or a distance that is zero, negative or NaN, counts as a
    // miss.
    if (length < 1e-8f || !(maxDistance > 0.0f)) return std::nullopt;
    // The direction's length doesn't matter. The distance is capped, so an infinite one still
    // gives a finite end point.
    const glm::vec3 end = origin + direction / length * std::min(maxDistance, 1e6f);
    LayerRayCallback callback(ToBullet(origin), ToBullet(end), layerMask, includeTriggers);
    _dynamics->rayTest(ToBullet(origin), ToBullet(end), callback);
    if (!callback.hasHit() || !callback.Hit) return std::nullopt;
    RaycastHit hit;
    hit.HitCollider = callback.Hit;
    hit.Body = callback.Hit->AttachedRigidBody();
    hit.Point = ToGlm(callback.m_hitPointWorld);
    hit.Normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction refers to the ray actually cast: 0.2 of a ray 50 long is a distance of 10.
    hit.Distance = callback.m_closestHitFraction * glm::length(end - origin);
    return hit;
}

}  // namespace engine
