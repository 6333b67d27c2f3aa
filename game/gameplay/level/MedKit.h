#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/player/IMedKit.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class PlayerHealthController;

// A med kit placed in the level. Hidden at first, it appears for good on the first hit that
// leaves the player's character below half health, spins while it waits, and heals when the
// character's pick-up trigger takes it (the trigger calls Apply and heals by HealthCount).
class MedKit : public engine::Component, public IMedKit {
public:
    static constexpr float kApplySeconds = 0.3f;

    void SetParts(engine::Collider& collider, engine::MeshRenderer& model, engine::ParticleSystem& burst,
                  engine::ParticleSystem& idle);
    void SetPlayerHealthController(PlayerHealthController& controller);
    void SetHealthCount(int health) { _healthCount = health; }
    void SetRotateSpeed(float degreesPerSecond) { _rotateSpeed = degreesPerSecond; }

    int HealthCount() const override { return _healthCount; }
    void Apply(const glm::vec3& point) override;
    void SetEnable();
    void SetDisable();
    bool IsEnable() const { return _isEnable; }
    bool IsUsed() const { return _isUsed; }

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnPlayerApplyDamage();
    void CheckPlayerHealth();

    float _rotateSpeed = 90.0f;
    int _healthCount = 100;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::ParticleSystem> _idleParticle;
    engine::Ref<PlayerHealthController> _playerHealthController;
    bool _isEnable = false;
    bool _isUsed = false;
    bool _damageHeard = false;
};

}  // namespace game
