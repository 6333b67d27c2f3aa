#pragma once

#include "engine/core/Entity.h"
#include "engine/di/Container.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// The entities of one loaded scene and its dependency-injection context (whose parent is the
// project context). Entities made inside a batch are created, injected and told they exist
// only when the batch ends, so objects made together may depend on each other in any order.
class Scene {
public:
    Scene(World& world, std::string name, Container* parentContainer);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return *_world; }
    Container& GetContainer() { return _container; }

    Entity& CreateEntity(std::string name, Transform* parent = nullptr);

    void BeginBatch() { ++_batchDepth; }
    // Injects everything made in the batch, then calls OnCreated in creation order, then enables.
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }

    const std::vector<std::unique_ptr<Entity>>& Entities() const { return _entities; }
    Entity* FindWithTag(std::string_view tag) const;
    Entity* FindByName(std::string_view name) const;

    // The hierarchy is walked (is the entity active?) only for entities that have a T.
    template <typename T>
    T* FindFirstOfType(bool includeInactive = false) const {
        for (const auto& entity : _entities) {
            if (entity->IsDestroyRequested()) continue;
            T* found = entity->GetComponent<T>();
            if (found && (includeInactive || entity->IsActiveInHierarchy())) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindAllOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& entity : _entities) {
            if (entity->IsDestroyRequested()) continue;
            const size_t before = found.size();
            for (const auto& component : entity->Components()) {
                T* typed = ComponentCast<T>(component.get());
                if (typed && !typed->IsDestroyRequested()) found.push_back(typed);
            }
            if (found.size() > before && !includeInactive && !entity->IsActiveInHierarchy()) found.resize(before);
        }
        return found;
    }

    // Frame-loop plumbing used by the world.
    void RunPendingStarts();
    // Every live, started component; with a hook, only those whose class overrides it.
    void ForEachLiveComponent(const std::function<void(Component&)>& visit, uint8_t hook = 0);
    // Changes whenever an entity or a component is made, destroyed or moved to another scene, so
    // a list of the scene's objects made at one version holds while the version stays.
    uint64_t StructureVersion() const { return _structureVersion; }
    void FlushDestroyed();
    void DestroyAllNow();

    // Entity plumbing.
    void OnComponentAttached(Component& component, std::function<void(const Container&)> injector);
    void QueueStart(Component& component);
    void QueueDestroy(Entity& entity);
    void QueueDestroy(Component& component);
    // Moves a root entity and its subtree into another scene (kept across scene loads).
    void MoveRootTo(Entity& root, Scene& target);

private:
    struct PendingCreation {
        Ref<Component> component;
        std::function<void(const Container&)> injector;
    };

    // The components whose class overrides a hook, in entity then component order, as of a
    // structure version.
    struct HookList {
        std::vector<Component*> components;
        uint64_t version = 0;
        bool visiting = false;
    };

    void Create(std::vector<PendingCreation>& batch);
    void StructureChanged();
    void VisitAll(const std::function<void(Component&)>& visit, uint8_t hook);
    void VisitListed(HookList& list, const std::function<void(Component&)>& visit, uint8_t hook);
    void DestroyEntityNow(Entity& entity);
    void DestroyComponentNow(Component& component);

    World* _world;
    std::string _name;
    Container _container;
    std::vector<std::unique_ptr<Entity>> _entities;
    std::vector<PendingCreation> _pendingCreation;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Entity>> _pendingDestroyEntities;
    std::vector<Ref<Component>> _pendingDestroyComponents;
    int _batchDepth = 0;
    uint64_t _structureVersion = 1;
    HookList _frameHooks;
    HookList _physicsStepHooks;
};

}  // namespace engine
