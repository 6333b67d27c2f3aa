#pragma once

#include "engine/core/Entity.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Sequence.h"
#include "game/gameplay/enemy/EnemyType.h"

#include <functional>

namespace game {

class AudioSourceManager;
class CameraController;
class Timer;

// A walking bomb. Its explosion lights a fuse first: it burns, its health bar goes, a countdown
// runs over it and it blinks for the fuse's seconds; then the camera shakes and the blast pushes
// every body around, sets off barrels right beside it and hurts enemies and the player by the
// damage over their distance. It explodes once: it does so when it dies (bursting apart), or
// earlier when something lights its fuse, and then its death throws nothing off.
class EnemyBomber : public EnemyType {
public:
    struct Tuning {
        float ExplosionRadius = 5.0f;
        float ExplosionForce = 500.0f;
        float ActivationRadius = 1.0f;  // barrels closer than this are set off
        float Damage = 20.0f;
        float FuseSeconds = 3.0f;
        int Blinks = 3;
    };
    // Below this, distances count as this much, so a body at the centre takes a finite blow.
    static constexpr float kMinDamageDistance = 0.25f;

    void Construct(CameraController& cameraController, AudioSourceManager& audioSourceManager);

    void SetTuning(const Tuning& tuning) { _tuning = tuning; }
    const Tuning& GetTuning() const { return _tuning; }
    void SetParts(engine::Transform& rootBone, Timer* timer, engine::ParticleSystem* explosionEffect,
                  engine::ParticleSystem* fireEffect);
    bool IsExploded() const { return _isExploded; }
    engine::ParticleSystem* ExplosionEffect() const { return _explosionEffect.Get(); }
    engine::ParticleSystem* FireEffect() const { return _fireEffect.Get(); }
    Timer* CountdownTimer() const { return _timer.Get(); }

    // The explosion, with a step between the fuse and the blast (the death's bursting apart).
    engine::Sequence ExplosionSeq(std::function<void()> action);
    engine::Sequence ExplosionSeq() { return ExplosionSeq(nullptr); }
    // Lights the fuse now, on this bomber's own sequences.
    void LightFuse();
    void PhysicExplode();

    void Attack() override {}
    void OnDeath() override {}

private:
    float Blink();
    void PlayExplosionEffect();

    CameraController* _cameraController = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    Tuning _tuning;
    engine::Ref<engine::Entity> _rootBone;
    engine::Ref<Timer> _timer;
    engine::Ref<engine::ParticleSystem> _explosionEffect;
    engine::Ref<engine::ParticleSystem> _fireEffect;
    bool _isExploded = false;
};

}  // namespace game
