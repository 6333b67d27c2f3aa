/*
 * Runs a barrel from knock to blast. A contact that is hard enough, or a call from outside,
 * reaches Explode, which starts ExplosionSeq; that sequence waits out the fuse, shakes the camera,
 * plays the sound, runs PhysicExplode and destroys the entity. PhysicExplode calls Explode on
 * barrels close by, so a chain spreads with a fuse's delay at each step. The _isExploded flag, set
 * when the fuse is lit, keeps one barrel from running twice.
 */
#include "game/gameplay/level/ExplosiveBarrel.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/level/Timer.h"
#include "game/gameplay/level/DamageEffectBarrel.h"
#include "game/gameplay/ragdoll/RagdollCollider.h"

#include <algorithm>

namespace game {

void ExplosiveBarrel::Construct(CameraController& cameraController, AudioSourceManager& audioSourceManager) {
    _cameraController = &cameraController;
    _audioSourceManager = &audioSourceManager;
}

void ExplosiveBarrel::SetParts(engine::RigidBody& body, DamageEffectBarrel& damageEffect, Timer* timer,
                               engine::ParticleSystem* explosionEffect) {
    _rigidbody = body;
    _damageEffect = damageEffect;
    _timer = timer;
    particleSystem = explosionEffect;
}

void ExplosiveBarrel::OnContactBegin(const engine::Contact& contact) {
    // The limit itself is not enough: with the default of 30, an impulse of 30 does nothing and
    // 30.1 lights the fuse.
    if (contact.ImpulseMagnitude() > _barrelActivationLimit) Explode();
}

void ExplosiveBarrel::Explode() {
    if (_isExploded) return;
    StartSequence(ExplosionSeq());
}

engine::Sequence ExplosiveBarrel::ExplosionSeq() {
    if (_isExploded) co_return;
    // Set before the wait, so knocks and nearby blasts during the fuse are ignored.
    _isExploded = true;
    DamageEffectBarrel* blink = _damageEffect.Get();
    // The blink, the countdown and the wait below take one length, so they end together; without a
    // blink the default duration stands in.
    const float fuseSeconds = blink ? blink->Duration() : DamageEffectBarrel::kDefaultDuration;
    if (Timer* timer = _timer.Get()) timer->StartSequence(timer->SetTimeAndStart(fuseSeconds));
    if (blink) blink->Play();
    co_await engine::Wait(fuseSeconds);
    if (_cameraController) _cameraController->SetCameraShake(kShakeSeconds, kShakeAmplitude);
    if (_audioSourceManager) _audioSourceManager->Explode();
    PhysicExplode();
    GetEntity().Destroy();
}

void ExplosiveBarrel::PlayEffect() {
    engine::ParticleSystem* effect = particleSystem.Get();
    if (!effect) return;
    // Moved out from under the barrel, whose entity ExplosionSeq destroys right after the blast.
    effect->GetTransform().SetParent(GetTransform().Parent());
    effect->Play();
}

void ExplosiveBarrel::PhysicExplode() {
    _blownUp = true;
    const engine::PhysicsWorld* physics = GetWorld().FindSystem<engine::PhysicsWorld>();
    if (!physics) return;
    engine::RigidBody* own = _rigidbody.Get();
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 searchCentre = own ? own->WorldCenterOfMass() : position;
    const glm::vec3 ownCentre = searchCentre;
    // Handles: a hit may destroy what a later collider of the list belongs to.
    std::vector<engine::Ref<engine::Collider>> found;
    for (engine::Collider* collider : physics->OverlapSphere(searchCentre, _explosionRadius)) found.emplace_back(collider);
    for (const engine::Ref<engine::Collider>& handle : found) {
        engine::Collider* collider = handle.Get();
        engine::RigidBody* body = collider ? collider->AttachedRigidBody() : nullptr;
        if (!body) continue;
        body->AddExplosionForce(_explosionForce, position, _explosionRadius, 1.0f);
        PlayEffect();
        engine::Entity& struck = body->GetEntity();
        if (auto* barrel = struck.GetComponent<ExplosiveBarrel>()) {
            // Measured between centres of mass. With the default radii of 1 and 5, a barrel 3
            // units away is pushed but not lit here. If the search returns this barrel's own body,
            // Explode returns at once.
            if (glm::distance(body->WorldCenterOfMass(), ownCentre) < _barrelActivationRadius) {
                PlayEffect();
                barrel->Explode();
            }
        }
        if (auto* limb = struck.GetComponent<RagdollCollider>()) {
            // With the default damage of 20, a limb 4 units away takes 5; one at 0.05 is counted
            // as 0.1 away and takes 200.
            const float distance = std::max(kMinimumDamageDistance, glm::distance(position, body->Position()));
            limb->ApplyDamage(_barrelDamage / distance);
        }
    }
}

}  // namespace game
