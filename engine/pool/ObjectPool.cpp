/*
 * Hands out entities by pool name and takes them back deactivated instead of destroying them. Two
 * records must agree: a pool's idle list, and the per-entity member entry that says which pool
 * owns the entity, whether it is idle and which Get it was last handed out by. Get first purges
 * destroyed entities, then wakes an idle one or has the factory make one; Release flips the entry
 * and refills the idle list. Timed releases wait in a sequence and compare the use number before
 * they act.
 */
#include "engine/pool/ObjectPool.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

// An entity counts as gone from the moment its destruction is requested, even while the Ref still
// resolves.
bool IsGone(const Ref<Entity>& entity) { return !entity || entity->IsDestroyRequested(); }

}  // namespace

bool ObjectPool::AddPool(std::string name, Factory factory, int prewarm) {
    if (!factory) {
        Log::Error("object pool '{}': no factory", name);
        return false;
    }
    if (HasPool(name)) {
        Log::Error("object pool '{}' already exists; keeping the first", name);
        return false;
    }
    // Inserts the pool, which is why the name is checked first. The reference stays valid if a
    // factory adds more pools, because std::map does not move its elements.
    Pool& pool = _pools[name];
    pool.factory = std::move(factory);
    for (int i = 0; i < prewarm; ++i) {
        // Use 0 matches no Get, since those count from 1. A null from Make just leaves the pool
        // with fewer idle entities.
        if (Entity* made = Make(name, pool, false, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), 0)) pool.idle.emplace_back(made);
    }
    return true;
}

bool ObjectPool::HasPool(std::string_view name) const { return _pools.find(name) != _pools.end(); }

Entity* ObjectPool::Make(const std::string& name, Pool& pool, bool active, const glm::vec3& position,
                         const glm::quat& rotation, uint64_t use) {
    Scene& scene = GetScene();
    // Made in a batch so the entity's components are created (and, if active, enabled) only once it
    // is registered and stands where it should, and never enabled at all when it starts idle.
    scene.BeginBatch();
    Entity& made = pool.factory(scene);
    // Registering an entity twice would overwrite its entry and let two pools hand it out. The
    // batch has to be ended on this path too.
    if (FindMember(made)) {
        scene.EndBatch();
        Log::Error("object pool '{}': the factory returned '{}', which is pooled already", name, made.Name());
        return nullptr;
    }
    _members[Key(made.Id())] = Member{name, use, !active};
    pool.members.emplace_back(made);
    made.GetTransform().SetPosition(position);
    made.GetTransform().SetRotation(rotation);
    made.SetActive(active);
    scene.EndBatch();
    return &made;
}

Entity* ObjectPool::Get(std::string_view name, const glm::vec3& position, const glm::quat& rotation) {
    auto found = _pools.find(name);
    if (found == _pools.end()) {
        Log::Error("object pool: no pool named '{}'", name);
        return nullptr;
    }
    Pool& pool = found->second;
    // Must come before the idle list is read: the code below dereferences its last entry and that
    // entry's member record unchecked.
    Forget(pool);
    const uint64_t use = _nextUse++;
    if (pool.idle.empty()) return Make(found->first, pool, true, position, rotation, use);

    Entity* entity = pool.idle.back().Get();
    pool.idle.pop_back();
    // Marked in use before it wakes, so its own OnEnabled may already schedule its release.
    Member& member = *FindMember(*entity);
    member.idle = false;
    member.use = use;
    entity->GetTransform().SetPosition(position);
    entity->GetTransform().SetRotation(rotation);
    entity->SetActive(true);
    return entity;
}

bool ObjectPool::Release(Entity& entity) {
    Member* member = FindMember(entity);
    if (!member) {
        Log::Warning("object pool: '{}' belongs to no pool", entity.Name());
        return false;
    }
    // Refusing an idle entity keeps it from entering the idle list twice, where two Gets would
    // receive the same one.
    if (member->idle || entity.IsDestroyRequested()) return false;
    // Set before deactivation, so a nested Release of the same entity stops at the check above.
    member->idle = true;
    entity.SetActive(false);
    _pools.find(member->pool)->second.idle.emplace_back(entity);
    return true;
}

void ObjectPool::ReleaseAfter(Entity& entity, double seconds) {
    const Member* member = FindMember(entity);
    if (!member) {
        Log::Warning("object pool: '{}' belongs to no pool", entity.Name());
        return;
    }
    if (seconds <= 0.0) {
        Release(entity);
        return;
    }
    // The use number is captured now and identifies the current Get, not just the entity.
    if (!StartSequence(ReleaseAfterSequence(Ref<Entity>(entity), member->use, seconds))) {
        Log::Warning("object pool: the timed release of '{}' cannot start; releasing it now", entity.Name());
        Release(entity);
    }
}

Sequence ObjectPool::ReleaseAfterSequence(Ref<Entity> entity, uint64_t use, double seconds) {
    co_await Wait(seconds);
    if (IsGone(entity)) co_return;
    const Member* member = FindMember(*entity);
    // Say Get gave use 7 and a release was set for 2 seconds. If the entity goes back after 1
    // second and is taken again as use 8, the timer finds 8, not 7, and leaves it alone.
    if (member && !member->idle && member->use == use) Release(*entity);
}

void ObjectPool::ReleaseAll() {
    for (auto& [name, pool] : _pools) {
        Forget(pool);
        // Iterates over a copy, because code that runs on deactivation may call Get and so change
        // the member list. Each entity is tested again, as an earlier release may have destroyed
        // it; idle ones are refused by Release.
        const std::vector<Ref<Entity>> members = pool.members;
        for (const Ref<Entity>& entity : members) {
            if (!IsGone(entity)) Release(*entity);
        }
    }
}

bool ObjectPool::IsPooled(const Entity& entity) const { return FindMember(entity) != nullptr; }

size_t ObjectPool::IdleCount(std::string_view name) const {
    auto found = _pools.find(name);
    if (found == _pools.end()) return 0;
    // A const count cannot purge, so destroyed entities still in the list are skipped here.
    return static_cast<size_t>(std::count_if(found->second.idle.begin(), found->second.idle.end(),
                                             [](const Ref<Entity>& entity) { return !IsGone(entity); }));
}

size_t ObjectPool::ActiveCount(std::string_view name) const {
    auto found = _pools.find(name);
    if (found == _pools.end()) return 0;
    size_t active = 0;
    for (const Ref<Entity>& entity : found->second.members) {
        if (IsGone(entity)) continue;
        const Member* member = FindMember(*entity);
        if (member && !member->idle) ++active;
    }
    return active;
}

ObjectPool::Member* ObjectPool::FindMember(const Entity& entity) {
    auto found = _members.find(Key(entity.Id()));
    return found != _members.end() ? &found->second : nullptr;
}

const ObjectPool::Member* ObjectPool::FindMember(const Entity& entity) const {
    auto found = _members.find(Key(entity.Id()));
    return found != _members.end() ? &found->second : nullptr;
}

void ObjectPool::Forget(Pool& pool) {
    std::erase_if(pool.idle, IsGone);
    std::erase_if(pool.members, [this](const Ref<Entity>& entity) {
        if (!IsGone(entity)) return false;
        // The id comes from the Ref itself, since the entity may no longer exist.
        _members.erase(Key(entity.Id()));
        return true;
    });
}

}  // namespace engine
