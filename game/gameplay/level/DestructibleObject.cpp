/*
 * Holds the break steps shared by breakable level objects: a contact handler asks
 * CanBeDestroyedBy, then calls Destroy, which runs from event and listeners through to the
 * effects.
 */
#include "game/gameplay/level/DestructibleObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "game/base/EventManager.h"
#include "game/common/haptics/VibrationService.h"

namespace game {

void DestructibleObject::Construct(AudioSourceManager& audioSourceManager) { _audioSourceManager = &audioSourceManager; }

void DestructibleObject::OnCreated() {
    if (engine::Entity* solid = _solid.Get()) solid->SetActive(true);
}

bool DestructibleObject::CanBeDestroyedBy(const engine::Entity* other) const {
    // The default mask of 0 matches no layer, so nothing passes this test until SetWhatCanDestroy
    // gives a mask.
    return other && (_whatCanDestroy & engine::LayerBit(other->Layer())) != 0;
}

void DestructibleObject::Destroy() {
    EventManager::Raise(EventName::BoxesDestroyed);
    // Listeners are copied: one may add another while they run.
    const std::vector<std::function<void()>> listeners = _onDestroy;
    for (const auto& listener : listeners) listener();
    // Set after the event and the listeners, so a listener that reads IsDestroy still gets false.
    isDestroy = true;
    VibrationService::BoxDestroy();
    if (engine::Collider* trigger = _destructionTrigger.Get()) trigger->SetEnabled(false);
    for (const auto& system : _particleSystems) {
        if (system) system->Play();
    }
    if (engine::Entity* solid = _solid.Get()) solid->SetActive(false);
}

void DestructibleObject::Reset() { StopAllSequences(); }

}  // namespace game
