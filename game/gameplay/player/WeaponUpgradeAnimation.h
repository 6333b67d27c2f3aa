#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// The damage upgrade seen on the character: the weapon's model is bigger the higher the upgrade,
// and each step shakes it and grows it a little more. Only the drawn model grows; the weapon's
// solid shape stays, so a step changes the damage through the boost alone.
class WeaponUpgradeAnimation : public engine::Component {
public:
    static constexpr const char* kLevelKey = "DamageUpgradeLevel";
    static constexpr float kShakeSeconds = 0.8f;
    static constexpr int kShakeVibrato = 15;
    static constexpr float kGrowSeconds = 0.1f;

    float ScaleBoost = 0.075f;
    // How far the shake swings the scale, as a share of the new scale.
    float ShakeShare = 0.25f;

    void SetParts(engine::Entity& weapon, engine::ParticleSystem* particleSystem);
    float CurrentScale() const { return _currentScale; }

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnDamageUpgrade();

    engine::Ref<engine::Entity> _weapon;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _currentScale = 1.0f;
};

}  // namespace game
