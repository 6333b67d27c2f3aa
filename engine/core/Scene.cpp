/*
 * Owns a scene's entities and carries their components through creation, start, frame walks and
 * destruction. An attached component is injected, told it was created and refreshed, at once or
 * when the outermost batch ends; starts and requested destructions wait in queues that the world
 * drains during its tick. The queues hold checked handles, so an object gone in the meantime is
 * skipped. Creating, destroying or moving anything bumps the structure version, which tells the
 * hook lists when their raw pointers are out of date.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

Scene::Scene(World& world, std::string name, Container* parentContainer)
    : _world(&world), _name(std::move(name)), _container(parentContainer) {}

Scene::~Scene() { DestroyAllNow(); }

void Scene::StructureChanged() {
    ++_structureVersion;
    _world->StructureChanged();
}

Entity& Scene::CreateEntity(std::string name, Transform* parent) {
    StructureChanged();
    _entities.push_back(std::make_unique<Entity>(*this, std::move(name)));
    Entity& entity = *_entities.back();
    // The local values are kept, so the new entity sits at its parent's origin instead of holding
    // a world position.
    if (parent) entity.GetTransform().SetParent(parent, false);
    return entity;
}

void Scene::EndBatch() {
    // Batches nest: at depth 2 the first call only lowers the depth to 1, and the next one
    // creates. A call without an open batch does nothing.
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    // The list is taken out first, so a hook that opens a batch of its own fills a fresh one.
    std::vector<PendingCreation> batch = std::move(_pendingCreation);
    _pendingCreation.clear();
    Create(batch);
}

void Scene::OnComponentAttached(Component& component, std::function<void(const Container&)> injector) {
    StructureChanged();
    std::vector<PendingCreation> one{{Ref<Component>(component), std::move(injector)}};
    if (InBatch()) {
        _pendingCreation.push_back(std::move(one.front()));
        return;
    }
    Create(one);
}

// Three separate passes let OnCreated rely on every component of the batch being injected, and let
// none go live before all have been told. The handle is checked again in each pass because a hook
// run earlier may have destroyed the component.
void Scene::Create(std::vector<PendingCreation>& batch) {
    for (auto& pending : batch) {
        if (pending.component && pending.injector) pending.injector(_container);
    }
    for (auto& pending : batch) {
        if (!pending.component) continue;
        pending.component->_created = true;
        pending.component->OnCreated();
    }
    for (auto& pending : batch) {
        if (pending.component) pending.component->RefreshLive();
    }
}

Entity* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& entity : _entities) {
        if (!entity->IsDestroyRequested() && entity->Tag() == tag) return entity.get();
    }
    return nullptr;
}

Entity* Scene::FindByName(std::string_view name) const {
    for (const auto& entity : _entities) {
        if (!entity->IsDestroyRequested() && entity->Name() == name) return entity.get();
    }
    return nullptr;
}

void Scene::QueueStart(Component& component) { _pendingStart.emplace_back(component); }

void Scene::RunPendingStarts() {
    // OnStart may queue further components; the loop starts those in the same call.
    while (!_pendingStart.empty()) {
        std::vector<Ref<Component>> starting = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& ref : starting) {
            Component* component = ref.Get();
            if (!component) continue;
            component->_startQueued = false;
            // A component disabled while it waited leaves the queue unstarted, with its queued
            // flag already cleared.
            if (!component->_live || component->_started) continue;
            component->_started = true;
            component->OnStart();
        }
    }
}

void Scene::ForEachLiveComponent(const std::function<void(Component&)>& visit, uint8_t hook) {
    if (hook == Component::kFrameHook) {
        VisitListed(_frameHooks, visit, hook);
    } else if (hook == Component::kPhysicsStepHook) {
        VisitListed(_physicsStepHooks, visit, hook);
    } else {
        // Any other mask, 0 included, takes the full walk.
        VisitAll(visit, hook);
    }
}

// Most components override neither hook: the frame loop walks only those that do. Components made
// during the walk are not started yet, so a list made before it misses nothing the full walk would
// visit; it is made again only when the scene's structure has changed.
void Scene::VisitListed(HookList& list, const std::function<void(Component&)>& visit, uint8_t hook) {
    // A walk nested inside a walk of the same list must not rebuild it under the outer loop, so it
    // goes through the entities instead.
    if (list.visiting) {
        VisitAll(visit, hook);
        return;
    }
    // Scene versions begin at 1 and list versions at 0, so the first walk builds the list.
    if (list.version != _structureVersion) {
        list.components.clear();
        for (const auto& entity : _entities) {
            for (const auto& component : entity->_components) {
                if (component->_hooks & hook) list.components.push_back(component.get());
            }
        }
        list.version = _structureVersion;
    }
    list.visiting = true;
    const size_t count = list.components.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *list.components[i];
        // The flags are read at the moment of the visit, since an earlier visit may have disabled
        // this component or asked for its entity's destruction.
        if (component._live && component._started && !component.GetEntity().IsDestroyRequested()) visit(component);
    }
    list.visiting = false;
}

void Scene::VisitAll(const std::function<void(Component&)>& visit, uint8_t hook) {
    // Counts are taken up front so that objects added by a visit are left out of this walk; the
    // second bound in each loop covers a list that shrinks meanwhile.
    const size_t entityCount = _entities.size();
    for (size_t e = 0; e < entityCount && e < _entities.size(); ++e) {
        Entity* entity = _entities[e].get();
        if (entity->IsDestroyRequested()) continue;
        const size_t componentCount = entity->_components.size();
        for (size_t c = 0; c < componentCount && c < entity->_components.size(); ++c) {
            Component& component = *entity->_components[c];
            if (component._live && component._started && (hook == 0 || (component._hooks & hook))) visit(component);
        }
    }
}

void Scene::QueueDestroy(Entity& entity) { _pendingDestroyEntities.emplace_back(entity); }

void Scene::QueueDestroy(Component& component) { _pendingDestroyComponents.emplace_back(component); }

void Scene::FlushDestroyed() {
    // Destruction hooks may destroy more; keep going until nothing is left to destroy.
    while (!_pendingDestroyEntities.empty() || !_pendingDestroyComponents.empty()) {
        auto components = std::move(_pendingDestroyComponents);
        _pendingDestroyComponents.clear();
        for (auto& ref : components) {
            if (Component* component = ref.Get()) DestroyComponentNow(*component);
        }
        auto entities = std::move(_pendingDestroyEntities);
        _pendingDestroyEntities.clear();
        for (auto& ref : entities) {
            // An entity queued twice, or one that went with its parent earlier in this loop, reads
            // as empty here.
            if (Entity* entity = ref.Get()) DestroyEntityNow(*entity);
        }
    }
}

namespace {

// Lists a parent before its children, depth first.
void CollectSubtree(Entity& root, std::vector<Entity*>& out) {
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetEntity(), out);
}

}  // namespace

void Scene::DestroyComponentNow(Component& component) {
    StructureChanged();
    Entity& entity = component.GetEntity();
    _world->Sequences().StopAllOwnedBy(component.Id());
    if (component._live) {
        // Cleared before the hook runs, so OnDisabled already sees the component as not live.
        component._live = false;
        component.OnDisabled();
    }
    if (component._created) component.OnDestroyed();
    // Erasing the owner frees the component; the reference must not be used after this.
    std::erase_if(entity._components, [&](const auto& owned) { return owned.get() == &component; });
}

// Works in phases over the whole subtree: disable everything, then call OnDestroyed, then free.
// During the hooks, the other entities of the subtree therefore still exist.
void Scene::DestroyEntityNow(Entity& root) {
    StructureChanged();
    std::vector<Entity*> subtree;
    CollectSubtree(root, subtree);
    for (Entity* entity : subtree) {
        entity->MarkDestroyRequested();
        for (auto& component : entity->_components) {
            component->MarkForDestroy();
            _world->Sequences().StopAllOwnedBy(component->Id());
            if (component->_live) {
                component->_live = false;
                component->OnDisabled();
            }
        }
    }
    for (Entity* entity : subtree) {
        // Indexing with a fresh size check tolerates a hook that adds a component to this entity.
        for (size_t i = 0; i < entity->_components.size(); ++i) {
            if (entity->_components[i]->_created) entity->_components[i]->OnDestroyed();
        }
    }
    if (Transform* parent = root.GetTransform().Parent()) {
        // Only the root needs unlinking from a surviving parent; the links further down disappear
        // with the subtree.
        auto& siblings = const_cast<std::vector<Transform*>&>(parent->Children());
        std::erase(siblings, &root.GetTransform());
    }
    std::unordered_set<Entity*> doomed(subtree.begin(), subtree.end());
    for (auto& owned : _entities) {
        if (doomed.count(owned.get())) {
            // Components go before their entity, last added first.
            while (!owned->_components.empty()) owned->_components.pop_back();
            owned.reset();
        }
    }
    // Freed entities leave null entries behind, which are swept out in one pass after the loop.
    std::erase_if(_entities, [](const auto& owned) { return !owned; });
}

void Scene::DestroyAllNow() {
    _pendingDestroyEntities.clear();
    _pendingDestroyComponents.clear();
    _pendingCreation.clear();
    // Searches for a root afresh each round, because destroying one subtree runs hooks that may
    // change the list.
    while (!_entities.empty()) {
        Entity* root = nullptr;
        for (auto& entity : _entities) {
            if (!entity->GetTransform().Parent()) {
                root = entity.get();
                break;
            }
        }
        // If each entity left has a parent, for example one in another scene, the first is taken
        // so that the loop still makes progress.
        if (!root) root = _entities.front().get();
        DestroyEntityNow(*root);
    }
}

void Scene::MoveRootTo(Entity& root, Scene& target) {
    if (&target == this) return;
    StructureChanged();
    target.StructureChanged();
    root.GetTransform().SetParent(nullptr);
    std::vector<Entity*> subtree;
    CollectSubtree(root, subtree);
    std::unordered_set<Entity*> moving(subtree.begin(), subtree.end());
    for (auto& owned : _entities) {
        if (owned && moving.count(owned.get())) {
            owned->_scene = &target;
            // Only ownership moves; the entity keeps its address and id, so pointers and handles
            // to it stay valid.
            target._entities.push_back(std::move(owned));
        }
    }
    std::erase_if(_entities, [](const auto& owned) { return !owned; });
}

}  // namespace engine
