/*
 * Defines the entity, which owns its components and finds them by type, in itself, below it or
 * above it. Adding a component records which per-frame hooks its class overrides, prepares its
 * injection and hands both to the scene through Attach. Lookups compare with ComponentCast, so
 * asking for a base class finds derived components, and they pass over components already marked
 * for destruction. The searches downwards also skip inactive entities unless told otherwise.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class World;

// A named object in a scene: a transform, a tag, a layer (0-31), an active flag and its components.
class Entity : public Object {
public:
    Entity(Scene& scene, std::string name);
    ~Entity() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // Deferred to the end of the frame; the children go with it.
    void Destroy();

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        // A class that overrides only OnFrame gets 1 + 0 = 1, one that overrides both hooks gets
        // 3, and one that overrides neither gets 0.
        static_cast<Component&>(component)._hooks = static_cast<uint8_t>(
            (InheritsFrameHook<T> ? 0 : Component::kFrameHook) |
            (InheritsPhysicsStepHook<T> ? 0 : Component::kPhysicsStepHook));
        std::function<void(const Container&)> injector;
        if constexpr (Container::HasConstruct<T>()) {
            // The concrete type is known only in this template, so the closure carries it to the
            // untyped Attach. The captured reference outlives the move of owned, because moving
            // the pointer leaves the object where it is.
            injector = [&component](const Container& container) { container.Inject(component); };
        }
        Attach(std::move(owned), std::move(injector));
        return component;
    }

    template <typename T>
    T* GetComponent() const {
        // Components are searched in the order they were added, so the first match wins. Whether a
        // component is enabled plays no part.
        for (const auto& component : _components) {
            if (auto* typed = ComponentCast<T>(component.get())) {
                if (!typed->IsDestroyRequested()) return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* typed = ComponentCast<T>(component.get())) {
                if (!typed->IsDestroyRequested()) found.push_back(typed);
            }
        }
        return found;
    }

    // Depth first, this entity first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level, so an inactive child hides everything below it while its
        // siblings are still searched.
        if (!includeInactive && !IsActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : _transform.Children()) {
            if (T* found = child->GetEntity().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const {
        // Starts at this entity itself and looks at parents only if it has no match; inactive
        // entities are searched too.
        for (const Transform* node = &_transform; node; node = node->Parent()) {
            if (T* found = node->GetEntity().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Unlike the typed lookups, this includes components already marked for destruction.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    void DestroyComponent(Component& component);

    // Called by Transform when the parent changes.
    void OnHierarchyChanged(bool wasActiveInHierarchy);

private:
    friend class Scene;

    // Appends to one vector shared by the whole recursion, so results come parent first, then
    // child by child.
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy()) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (Transform* child : _transform.Children()) child->GetEntity().CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, std::function<void(const Container&)> injector);
    void RefreshSubtree(bool wasActive);
    void MarkSubtreeForDestroy();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    // The entity's own switch only; it can be true while an inactive parent keeps the entity
    // inactive.
    bool _activeSelf = true;
    Transform _transform;
    // Declared after the transform, so it is destroyed first and the transform still exists while
    // the component destructors run.
    std::vector<std::unique_ptr<Component>> _components;
};

// Defined here because the body needs the complete Entity. The search covers the whole entity, so
// it can return the calling component itself.
template <typename T>
T* Component::GetComponent() const {
    return _entity->GetComponent<T>();
}

}  // namespace engine
