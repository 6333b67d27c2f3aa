#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/sequence/Sequence.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named pools of entities that are made once and reused ("HitSparks", "Coin", ...). Each pool
// has a factory that builds one entity in the pool's scene. Get activates an idle entity of the pool
// at a place (making a new one when none is idle); Release deactivates it and keeps it for the next
// Get. Entities destroyed by anyone else while pooled are simply forgotten.
//
// Timed releases run as sequences of this component: they stop if its entity is deactivated or
// destroyed, so keep the pool's entity active.
class ObjectPool : public Component {
public:
    using Factory = std::function<Entity&(Scene&)>;

    // Adds a pool and makes `prewarm` idle entities at once. False (with an error) when the name is
    // taken or there is no factory; the pool of that name stays as it was.
    bool AddPool(std::string name, Factory factory, int prewarm = 0);
    bool HasPool(std::string_view name) const;

    // Null (with an error) when no pool has this name.
    Entity* Get(std::string_view name, const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // False when the entity is of no pool or already idle.
    bool Release(Entity& entity);
    // Releases after this many seconds of game time, unless it was released (and perhaps taken
    // again) in between.
    void ReleaseAfter(Entity& entity, double seconds);
    // Releases every active entity of every pool, in the order they were made.
    void ReleaseAll();

    bool IsPooled(const Entity& entity) const;
    size_t IdleCount(std::string_view name) const;
    size_t ActiveCount(std::string_view name) const;

private:
    struct Pool {
        Factory factory;
        std::vector<Ref<Entity>> idle;
        // Every live entity the pool made, in the order made.
        std::vector<Ref<Entity>> members;
    };
    struct Member {
        std::string pool;
        // Counts Gets, so a timed release meant for an earlier use leaves a later one alone.
        uint64_t use = 0;
        bool idle = false;
    };

    static uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
    Entity* Make(const std::string& name, Pool& pool, bool active, const glm::vec3& position, const glm::quat& rotation,
                 uint64_t use);
    Member* FindMember(const Entity& entity);
    const Member* FindMember(const Entity& entity) const;
    // Drops entities destroyed by someone else.
    void Forget(Pool& pool);
    Sequence ReleaseAfterSequence(Ref<Entity> entity, uint64_t use, double seconds);

    std::map<std::string, Pool, std::less<>> _pools;
    std::map<uint64_t, Member> _members;
    uint64_t _nextUse = 1;
};

}  // namespace engine
