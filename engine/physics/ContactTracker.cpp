/*
 * Turns Bullet's contact manifolds into begin, stay and end reports for pairs of colliders. Gather
 * groups the manifold points by collider pair, and Classify compares each pair with _pairs, where
 * the last step it was seen is stamped. Pairs left without the current stamp are then ended and
 * dropped. The results wait in _events until Dispatch hands each one to both sides, mirrored for
 * the second. Gather therefore has to run before Dispatch, with a step number that differs from
 * the previous one.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Entity.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionObjectInfo.h"
#include "engine/physics/RigidBody.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// A solid contact counts from this close (world units), or once the solver pushed on it.
constexpr float kTouchDistance = 0.005f;

// The index fills the high half and the generation the low half: index 3 with generation 2 gives
// 0x0000000300000002. A reused index with a new generation thus makes a different key.
uint64_t Pack(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

// Hooks may add components (indices stay valid where iterators would not) or even unload a
// scene at once, so the entity is looked up again before every call.
template <typename Visit>
void ForEachLiveComponent(const Ref<Entity>& entity, Visit&& visit) {
    // The size is read again on each pass, so a component added by a hook is visited too.
    for (size_t i = 0;; ++i) {
        Entity* alive = entity.Get();
        if (!alive || i >= alive->Components().size()) return;
        Component& component = *alive->Components()[i];
        if (component.IsActiveAndEnabled()) visit(component);
    }
}

}  // namespace

// One half is multiplied before the two are mixed. With a plain xor, the keys (1, 2) and (4, 7)
// would both give 3.
size_t ContactTracker::PairKeyHash::operator()(const PairKey& key) const {
    return std::hash<uint64_t>()(key.low * 0x9E3779B97F4A7C15ull ^ key.high);
}

// The body handles stay empty for a collider without a body, and Deliver relies on that to skip
// the second round of calls.
ContactTracker::Side ContactTracker::MakeSide(Collider& collider) {
    Side side{Ref<Collider>(collider), Ref<Entity>(collider.GetEntity()), {}, {}};
    if (RigidBody* body = collider._body) {
        side.body = Ref<RigidBody>(body);
        side.bodyEntity = Ref<Entity>(body->GetEntity());
    }
    return side;
}

// The smaller id goes first, so a pair has one key whichever way round Bullet lists it.
ContactTracker::PairKey ContactTracker::MakeKey(const Collider& a, const Collider& b) {
    uint64_t first = Pack(a.Id());
    uint64_t second = Pack(b.Id());
    return first < second ? PairKey{first, second} : PairKey{second, first};
}

// An object belongs either to one collider (Own) or to a body. For a body, the child index is used
// as a position in Colliders(), so that list and the compound's children must keep the same order.
Collider* ContactTracker::ColliderOf(const CollisionObjectInfo& info, int childIndex) {
    if (info.Own) return info.Own;
    const auto& colliders = info.Body->Colliders();
    if (colliders.empty()) return nullptr;
    // A body of one collider uses its shape directly and Bullet reports no child index.
    if (info.Body->_compound && childIndex >= 0 && size_t(childIndex) < colliders.size()) return colliders[childIndex];
    return colliders.front();
}

// A trigger needs real overlap. A solid pair 0.003 apart touches even without an impulse, and one
// 0.01 apart touches only if the solver pushed on it.
bool ContactTracker::Touching(const btManifoldPoint& point, bool trigger) {
    if (trigger) return point.getDistance() < 0.0f;
    return point.getDistance() <= kTouchDistance || point.getAppliedImpulse() > 0.0f;
}

void ContactTracker::Gather(btDispatcher& dispatcher, uint64_t step) {
    _events.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0) GatherManifold(manifold, step);
    }
    // Whatever was not stamped in this step no longer touches. erase returns the next element, so
    // the iterator is advanced by hand only for pairs that stay.
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->second.lastStep == step) {
            ++it;
            continue;
        }
        // A new Event has no points and a zero impulse, which is what the end hooks are promised.
        Event& ended = _events.emplace_back();
        ended.kind = it->second.trigger ? Kind::TriggerEnd : Kind::End;
        ended.a = it->second.a;
        ended.b = it->second.b;
        it = _pairs.erase(it);
    }
}

void ContactTracker::GatherManifold(const btPersistentManifold& manifold, uint64_t step) {
    auto* infoA = static_cast<const CollisionObjectInfo*>(manifold.getBody0()->getUserPointer());
    auto* infoB = static_cast<const CollisionObjectInfo*>(manifold.getBody1()->getUserPointer());
    if (!infoA || !infoB) return;

    // Usually one collider pair per manifold; a compound body may bring a few.
    struct Group {
        Collider* a;
        Collider* b;
        Event event;
    };
    // Bullet keeps at most four points in a manifold, so there can't be more than four groups.
    std::array<Group, 4> groups;
    int groupCount = 0;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        Collider* a = ColliderOf(*infoA, point.m_index0);
        Collider* b = ColliderOf(*infoB, point.m_index1);
        if (!a || !b) continue;
        const bool trigger = a->IsTrigger() || b->IsTrigger();
        // Points that fail here create no group. A manifold with only such points leaves its pair
        // unstamped, and Gather ends it.
        if (!Touching(point, trigger)) continue;
        Group* group = nullptr;
        for (int g = 0; g < groupCount; ++g) {
            if (groups[g].a == a && groups[g].b == b) group = &groups[g];
        }
        if (!group) {
            group = &groups[groupCount++];
            group->a = a;
            group->b = b;
            group->event = Event{};
            group->event.kind = trigger ? Kind::TriggerBegin : Kind::Begin;
        }
        // Triggers need the group only, not its points or impulses.
        if (trigger || group->event.pointCount == int(group->event.points.size())) continue;
        const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);  // from b towards a
        // Two points with impulses 2 and 3 along (0, 1, 0) sum to (0, 5, 0) on a; b receives the
        // opposite in Deliver.
        group->event.impulseOnA += normal * point.getAppliedImpulse();
        group->event.points[group->event.pointCount++] = ContactPoint{
            ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f), normal, point.getDistance(),
            point.getAppliedImpulse()};
    }
    // Classified only now, when the sums over all points of the manifold are complete.
    for (int g = 0; g < groupCount; ++g) Classify(groups[g].event, *groups[g].a, *groups[g].b, step);
}

// The event arrives as a begin of either sort, and the stored pair decides whether it stays one,
// becomes a stay or is dropped.
void ContactTracker::Classify(Event& event, Collider& a, Collider& b, uint64_t step) {
    const bool trigger = event.kind == Kind::TriggerBegin;
    auto [found, inserted] = _pairs.try_emplace(MakeKey(a, b));
    Pair& pair = found->second;
    // If the pair comes up again within a step, the first event stands.
    if (!inserted && pair.lastStep == step) return;
    // Both orders count as the same pair, since the manifold may list the two the other way round
    // from when the pair was stored.
    const bool sameColliders = (pair.a.collider.Get() == &a && pair.b.collider.Get() == &b) ||
                               (pair.a.collider.Get() == &b && pair.b.collider.Get() == &a);
    if (!inserted && !sameColliders) {
        // The slot of a collider that went away was reused: end the old pair first.
        Event& ended = _events.emplace_back();
        ended.kind = pair.trigger ? Kind::TriggerEnd : Kind::End;
        ended.a = pair.a;
        ended.b = pair.b;
        inserted = true;
    }
    event.a = MakeSide(a);
    event.b = MakeSide(b);
    if (inserted) {
        pair.a = event.a;
        pair.b = event.b;
    } else if (trigger) {
        // The stamp is needed even though nothing is reported; without it Gather would end the
        // overlap.
        pair.lastStep = step;
        return;  // triggers report entering and leaving only
    } else {
        event.kind = Kind::Stay;
    }
    pair.lastStep = step;
    pair.trigger = trigger;
    // The velocities are those from before the solver ran, so a hook can still see how fast the
    // two met.
    const glm::vec3 velocityA = a._body ? a._body->_stepStartVelocity : glm::vec3(0.0f);
    const glm::vec3 velocityB = b._body ? b._body->_stepStartVelocity : glm::vec3(0.0f);
    event.relativeVelocity = velocityA - velocityB;
    _events.push_back(event);
}

void ContactTracker::Dispatch() {
    // Hooks may move, disable or destroy anything; the events hold handles only.
    for (size_t i = 0; i < _events.size(); ++i) {
        const Event& event = _events[i];
        Deliver(event, event.a, event.b, 1.0f);
        Deliver(event, event.b, event.a, -1.0f);
    }
    _events.clear();
}

// A sign of -1 turns the event round for side b: impulse, relative velocity and normals are all
// stored as a sees them.
void ContactTracker::Deliver(const Event& event, const Side& self, const Side& other, float sign) {
    Collider* collider = self.collider.Get();
    if (!collider) return;
    const bool ending = event.kind == Kind::End || event.kind == Kind::TriggerEnd;
    // Ends still reach a disabled collider, so its hooks can close what a begin opened.
    if (!ending && !collider->IsActiveAndEnabled()) return;
    const bool trigger = event.kind == Kind::TriggerBegin || event.kind == Kind::TriggerEnd;
    // Trigger hooks take the other collider by reference and can't be called without it. Contact
    // ends go out with an empty handle instead.
    if (trigger && !other.collider) return;

    if (!trigger) {
        _contact.ThisCollider = self.collider;
        _contact.Other = other.collider;
        _contact.OtherEntity = other.entity;
        _contact.OtherBody = other.body;
        _contact.Impulse = event.impulseOnA * sign;
        _contact.RelativeVelocity = event.relativeVelocity * sign;
        _contact.Points.assign(event.points.begin(), event.points.begin() + event.pointCount);
        for (ContactPoint& point : _contact.Points) point.Normal *= sign;
    }
    auto call = [&](Component& component) {
        // Looked up for each component, because the hook called before may have destroyed the
        // other collider.
        Collider* otherCollider = other.collider.Get();
        switch (event.kind) {
            case Kind::Begin: component.OnContactBegin(_contact); break;
            case Kind::Stay: component.OnContactStay(_contact); break;
            case Kind::End: component.OnContactEnd(_contact); break;
            case Kind::TriggerBegin:
                if (otherCollider) component.OnTriggerBegin(*otherCollider);
                break;
            case Kind::TriggerEnd:
                if (otherCollider) component.OnTriggerEnd(*otherCollider);
                break;
        }
    };
    ForEachLiveComponent(self.entity, call);
    // A collider on a child entity also reports to its body's entity. When both are the same
    // entity, the check prevents a second call.
    if (self.bodyEntity.Id() != self.entity.Id()) ForEachLiveComponent(self.bodyEntity, call);
}

// Forgets all pairs without reporting any end.
void ContactTracker::Clear() {
    _pairs.clear();
    _events.clear();
}

}  // namespace engine
