#pragma once

#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

#include <concepts>
#include <cstdint>

namespace engine {

class Entity;
class Transform;
class Scene;
class World;
class Time;
class Collider;
struct Contact;

// Behaviour attached to an entity. The world calls the hooks below; a component overrides those it
// needs. Services arrive through one Construct(A&, B&, ...) before OnCreated.
class Component : public Object {
public:
    ~Component() override = default;

    Entity& GetEntity() const { return *_entity; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, created, and on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }
    bool HasStarted() const { return _started; }

    // Starts a timed sequence owned by this component; it stops with the component (see SequenceRunner).
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    template <typename T>
    T* GetComponent() const;

    // A small number for this component's concrete class (see ComponentCast).
    uint32_t TypeSlot() const;

    // Which of the per-frame and per-step hooks a component's class overrides: the frame loop
    // calls only those (see Entity::AddComponent).
    enum Hook : uint8_t { kFrameHook = 1, kPhysicsStepHook = 2, kAllHooks = kFrameHook | kPhysicsStepHook };
    bool HasHook(Hook hook) const { return (_hooks & hook) != 0; }

    // Hooks, in the order of a component's life.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider&) {}
    virtual void OnTriggerEnd(Collider&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Entity;
    friend class Scene;

    void RefreshLive();
    void MarkForDestroy() { MarkDestroyRequested(); }

    static constexpr uint32_t kNoTypeSlot = UINT32_MAX;

    Entity* _entity = nullptr;
    mutable uint32_t _typeSlot = kNoTypeSlot;
    uint8_t _hooks = kAllHooks;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _startQueued = false;
};

template <typename T>
T* ComponentCast(Component* component);

// True when T leaves the hook as Component has it (an override, even a private one, reads false).
template <typename T>
concept InheritsFrameHook = requires {
    { &T::OnFrame } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept InheritsPhysicsStepHook = requires {
    { &T::OnPhysicsStep } -> std::same_as<void (Component::*)()>;
};

}  // namespace engine

#include "engine/core/ComponentCast.h"
// Component::GetComponent is defined with Entity; every user of a component sees both.
#include "engine/core/Entity.h"
