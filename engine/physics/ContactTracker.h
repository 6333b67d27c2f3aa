#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Contact.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class btDispatcher;
class btManifoldPoint;
class btPersistentManifold;

namespace engine {

class Collider;
class Component;
class Entity;
struct CollisionObjectInfo;

// Follows which collider pairs touch from one physics step to the next and reports the changes:
// after each step Gather reads Bullet's contact manifolds, and Dispatch calls the contact and
// trigger hooks of the components on both sides. Everything is held by handle, so an object that
// goes away while the reports are handed out is skipped, never touched.
class ContactTracker {
public:
    void Gather(btDispatcher& dispatcher, uint64_t step);
    void Dispatch();
    void Clear();

private:
    enum class Kind : uint8_t { Begin, Stay, End, TriggerBegin, TriggerEnd };

    struct Side {
        Ref<Collider> collider;
        Ref<Entity> entity;
        Ref<RigidBody> body;
        Ref<Entity> bodyEntity;
    };
    struct PairKey {
        uint64_t low = 0;
        uint64_t high = 0;
        friend bool operator==(const PairKey&, const PairKey&) = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& key) const;
    };
    struct Pair {
        Side a;
        Side b;
        uint64_t lastStep = 0;
        bool trigger = false;
    };
    struct Event {
        Kind kind = Kind::Begin;
        Side a;
        Side b;
        glm::vec3 impulseOnA{0.0f};
        glm::vec3 relativeVelocity{0.0f};  // a's minus b's
        std::array<ContactPoint, 4> points{};  // normals towards a
        int pointCount = 0;
    };

    static Side MakeSide(Collider& collider);
    static PairKey MakeKey(const Collider& a, const Collider& b);
    static Collider* ColliderOf(const CollisionObjectInfo& info, int childIndex);
    static bool Touching(const btManifoldPoint& point, bool trigger);
    void GatherManifold(const btPersistentManifold& manifold, uint64_t step);
    void Classify(Event& event, Collider& a, Collider& b, uint64_t step);
    void Deliver(const Event& event, const Side& self, const Side& other, float sign);

    std::unordered_map<PairKey, Pair, PairKeyHash> _pairs;
    std::vector<Event> _found;
    std::vector<Event> _events;
    Contact _contact;
};

}  // namespace engine
