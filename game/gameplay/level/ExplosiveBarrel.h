#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class ParticleSystem;
class RigidBody;
struct Contact;
}  // namespace engine

namespace game {

class AudioSourceManager;
class CameraController;
class DamageEffectBarrel;
class Timer;

// A barrel that goes off when knocked hard or set off by an explosion: its fuse blinks for the
// blink's duration with a countdown, then it explodes, pushing every body in the explosion radius,
// lighting the fuses of barrels closer than the activation radius and hurting characters' limbs by
// BarrelDamage / distance. A barrel explodes once.
class ExplosiveBarrel : public engine::Component {
public:
    static constexpr float kDefaultExplosionRadius = 5.0f;
    static constexpr float kDefaultExplosionForce = 500.0f;
    static constexpr float kDefaultBarrelActivationRadius = 1.0f;
    static constexpr float kDefaultBarrelDamage = 20.0f;
    static constexpr float kDefaultBarrelActivationLimit = 30.0f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeAmplitude = 5.0f;
    // Damage is divided by the distance to the struck body, taken as at least this (world units),
    // so a body at the barrel's very centre takes a finite blow.
    static constexpr float kMinimumDamageDistance = 0.1f;

    void Construct(CameraController& cameraController, AudioSourceManager& audioSourceManager);
    void SetParts(engine::RigidBody& body, DamageEffectBarrel& damageEffect, Timer* timer,
                  engine::ParticleSystem* explosionEffect);

    float ExplosionRadius() const { return _explosionRadius; }
    void SetExplosionRadius(float radius) { _explosionRadius = radius; }
    float ExplosionForce() const { return _explosionForce; }
    void SetExplosionForce(float force) { _explosionForce = force; }
    float BarrelActivationRadius() const { return _barrelActivationRadius; }
    void SetBarrelActivationRadius(float radius) { _barrelActivationRadius = radius; }
    float BarrelDamage() const { return _barrelDamage; }
    void SetBarrelDamage(float damage) { _barrelDamage = damage; }
    float BarrelActivationLimit() const { return _barrelActivationLimit; }
    void SetBarrelActivationLimit(float impulse) { _barrelActivationLimit = impulse; }

    // Fuse lit (for good).
    bool IsExploded() const { return _isExploded; }
    // True once the blast went off.
    bool HasBlownUp() const { return _blownUp; }

    // Lights the fuse (bombers set barrels off this way).
    void Explode();
    engine::Sequence ExplosionSeq();
    // The blast: pushes, chains and damages what is in reach.
    void PhysicExplode();

    void OnContactBegin(const engine::Contact& contact) override;

private:
    void PlayEffect();

    CameraController* _cameraController = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    engine::Ref<DamageEffectBarrel> _damageEffect;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<Timer> _timer;
    engine::Ref<engine::ParticleSystem> particleSystem;
    float _explosionRadius = kDefaultExplosionRadius;
    float _explosionForce = kDefaultExplosionForce;
    float _barrelActivationRadius = kDefaultBarrelActivationRadius;
    float _barrelDamage = kDefaultBarrelDamage;
    float _barrelActivationLimit = kDefaultBarrelActivationLimit;
    bool _isExploded = false;
    bool _blownUp = false;
};

}  // namespace game
