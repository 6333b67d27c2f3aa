#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// The coin upgrade seen on the character: a burst of coins at each step.
class CoinUpgradeAnimation : public engine::Component {
public:
    void SetParticleSystem(engine::ParticleSystem& particleSystem) { _particleSystem = particleSystem; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnCoinUpgrade();

    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace game
