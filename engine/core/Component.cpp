/*
 * Tracks whether a component is live, a state derived from several flags, and calls the enable and
 * disable hooks only when it changes. Whatever alters one of those flags must call RefreshLive
 * afterwards. The other calls are forwarded through the owning entity, so they need it to be set.
 */
#include "engine/core/Component.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

uint32_t Component::TypeSlot() const {
    if (_typeSlot == kNoTypeSlot) {
        static std::unordered_map<std::type_index, uint32_t> slots;
        // The map's size before insertion becomes the slot: the first class gets 0, the second 1,
        // and a known class keeps its own.
        _typeSlot = slots.try_emplace(std::type_index(typeid(*this)), static_cast<uint32_t>(slots.size())).first->second;
    }
    return _typeSlot;
}

Transform& Component::GetTransform() const { return _entity->GetTransform(); }

Scene& Component::GetScene() const { return _entity->GetScene(); }

World& Component::GetWorld() const { return _entity->GetWorld(); }

const Time& Component::GetTime() const { return GetWorld().GetTime(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RefreshLive();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!_entity->IsActiveInHierarchy() || IsDestroyRequested()) {
        Log::Warning("a sequence cannot start on {}: its entity is inactive", _entity->Name());
        return {};
    }
    return GetWorld().Sequences().Start(std::move(sequence), Id());
}

void Component::StopAllSequences() { GetWorld().Sequences().StopAllOwnedBy(Id()); }

void Component::RefreshLive() {
    bool live = _created && _enabled && !IsDestroyRequested() && _entity->IsActiveInHierarchy();
    if (live == _live) return;
    // Stored before the hooks run, so a hook that calls SetEnabled compares against the new state.
    _live = live;
    if (live) {
        OnEnabled();
        // Start is queued once in a component's life; disabling and enabling it again does not
        // queue another.
        if (!_started && !_startQueued) {
            _startQueued = true;
            _entity->GetScene().QueueStart(*this);
        }
    } else {
        OnDisabled();
    }
}

}  // namespace engine
