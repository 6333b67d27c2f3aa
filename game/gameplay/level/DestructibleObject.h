#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class AudioSourceManager;

// Something in the level that breaks for good: it raises BoxesDestroyed (quests count it), runs its
// break listeners, takes its collider away, hides its intact model and plays its break effects.
class DestructibleObject : public engine::Component {
public:
    void Construct(AudioSourceManager& audioSourceManager);

    uint32_t WhatCanDestroy() const { return _whatCanDestroy; }
    void SetWhatCanDestroy(uint32_t layerMask) { _whatCanDestroy = layerMask; }
    void SetDestructionTrigger(engine::Collider& collider) { _destructionTrigger = collider; }
    void SetSolid(engine::Entity& solid) { _solid = solid; }
    void AddParticleSystem(engine::ParticleSystem& particleSystem) { _particleSystems.emplace_back(particleSystem); }
    // Called once, when it breaks.
    void AddOnDestroy(std::function<void()> listener) { _onDestroy.push_back(std::move(listener)); }

    bool IsDestroy() const { return isDestroy; }
    void Destroy();
    // Stops its running sequences.
    void Reset();

    void OnCreated() override;

protected:
    // Whether the object on the other side of a contact is on a layer that breaks it.
    bool CanBeDestroyedBy(const engine::Entity* other) const;

    AudioSourceManager* _audioSourceManager = nullptr;
    bool isDestroy = false;

private:
    uint32_t _whatCanDestroy = 0;
    engine::Ref<engine::Collider> _destructionTrigger;
    engine::Ref<engine::Entity> _solid;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    std::vector<std::function<void()>> _onDestroy;
};

}  // namespace game
