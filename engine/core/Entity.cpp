/*
 * Carries changes of the active flag and requests for destruction down the entity tree. Activity
 * is not cached on the entity but found by walking up the parents, so a caller has to note the old
 * state before it changes a flag or a parent. Destruction has two steps: objects are marked at
 * once, then queued in the scene.
 */
#include "engine/core/Entity.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <cassert>

namespace engine {

Entity::Entity(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

Entity::~Entity() = default;

World& Entity::GetWorld() const { return _scene->GetWorld(); }

void Entity::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "layers are 0..31");
    _layer = layer;
}

bool Entity::IsActiveInHierarchy() const {
    for (const Transform* node = &_transform; node; node = node->Parent()) {
        if (!node->GetEntity()._activeSelf) return false;
    }
    return true;
}

void Entity::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Read before the flag changes, because RefreshSubtree acts only on a difference between old
    // and new state.
    bool wasActive = IsActiveInHierarchy();
    _activeSelf = active;
    RefreshSubtree(wasActive);
}

void Entity::OnHierarchyChanged(bool wasActiveInHierarchy) { RefreshSubtree(wasActiveInHierarchy); }

void Entity::RefreshSubtree(bool wasActive) {
    bool isActive = IsActiveInHierarchy();
    // Under an inactive parent, switching this entity on or off changes nothing, so the walk ends
    // here.
    if (wasActive == isActive) return;
    // Goes by index because the hooks run by RefreshLive may add components, which can reallocate
    // the vector and would invalidate iterators.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        component.RefreshLive();
        // Deactivating an entity stops the sequences of its components.
        if (!isActive) GetWorld().Sequences().StopAllOwnedBy(component.Id());
    }
    const auto children = _transform.Children();
    for (Transform* child : children) {
        Entity& entity = child->GetEntity();
        // A child whose own flag is off was inactive before and stays so, as does everything below
        // it.
        if (entity._activeSelf) entity.RefreshSubtree(wasActive);
    }
}

void Entity::Destroy() {
    if (IsDestroyRequested()) return;
    // The whole subtree is marked now, so component lookups skip it at once, but only its top
    // entity is queued.
    MarkSubtreeForDestroy();
    _scene->QueueDestroy(*this);
}

void Entity::MarkSubtreeForDestroy() {
    MarkDestroyRequested();
    for (auto& component : _components) component->MarkForDestroy();
    for (Transform* child : _transform.Children()) child->GetEntity().MarkSubtreeForDestroy();
}

void Entity::DestroyComponent(Component& component) {
    if (component.IsDestroyRequested()) return;
    component.MarkForDestroy();
    _scene->QueueDestroy(component);
}

void Entity::Attach(std::unique_ptr<Component> component, std::function<void(const Container&)> injector) {
    component->_entity = this;
    // Learnt while the object is whole: a lookup during its destruction would see a base class.
    component->TypeSlot();
    // Taken before the move; it stays valid as the vector grows, since the component itself does
    // not move.
    Component& attached = *component;
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(attached, std::move(injector));
}

}  // namespace engine
