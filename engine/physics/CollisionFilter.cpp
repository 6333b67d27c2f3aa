/*
 * Answers Bullet's question whether two broadphase proxies may pair, from the info in their
 * objects' user pointers; an object without info pairs with nothing.
 */
#include "engine/physics/CollisionFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <btBulletCollisionCommon.h>

#include <span>

namespace engine {

namespace {

// For a single collider the span points into the info itself, so it must not outlive it.
std::span<Collider* const> CollidersOf(const CollisionObjectInfo& info) {
    if (info.Own) return std::span<Collider* const>(&info.Own, 1);
    return info.Body->Colliders();
}

}  // namespace

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    auto* a = static_cast<const CollisionObjectInfo*>(object0->getUserPointer());
    auto* b = static_cast<const CollisionObjectInfo*>(object1->getUserPointer());
    return a && b && ShouldCollide(*a, *b);
}

bool CollisionFilter::ShouldCollide(const CollisionObjectInfo& a, const CollisionObjectInfo& b) const {
    if (a.Body && a.Body == b.Body) return false;
    // Only a's row is read, so the masks must be symmetric for the order not to matter. Layer 3
    // against 5 tests bit 5 (value 32) of row 3.
    if ((_layerMasks[a.Layer] & (1u << b.Layer)) == 0) return false;
    if (a.Trigger || b.Trigger) {
        if (!a.Body && !b.Body) return false;
    } else if (!a.DynamicBody && !b.DynamicBody) {
        return false;
    }
    // Without this test, an empty list would pass for a fully ignored one in AllPairsIgnored.
    if (CollidersOf(a).empty() || CollidersOf(b).empty()) return false;
    return !AllPairsIgnored(a, b);
}

bool CollisionFilter::AllPairsIgnored(const CollisionObjectInfo& a, const CollisionObjectInfo& b) {
    for (Collider* first : CollidersOf(a)) {
        // One pair that is not ignored keeps the objects colliding: with 2 and 3 colliders, all 6
        // pairs must be listed.
        if (first->_ignored.empty()) return false;
        for (Collider* second : CollidersOf(b)) {
            if (!first->IgnoresCollisionWith(*second)) return false;
        }
    }
    return true;
}

}  // namespace engine
