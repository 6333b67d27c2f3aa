/*
 * Runs the bomber's fuse and blast. ExplosionSeq marks the bomber as exploded, starts fire,
 * countdown and blinking together, waits for the fuse, runs the caller's step and ends in
 * PhysicExplode, which pushes and hurts what is in range. LightFuse is the way in without an extra
 * step. Construct and SetParts supply the collaborators; most may be missing and are skipped, but
 * without a root bone there is no blast.
 */
#include "game/gameplay/enemy/EnemyBomber.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/base/GameSystems.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/level/Timer.h"
#include "game/gameplay/enemy/DamageFlashGroup.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/PlayerRagdollCollider.h"

#include <algorithm>

namespace game {

namespace {

// Returns the first component of the wanted type on the body's own entity, or null. Components
// already marked for destruction are passed over, so a blast does not act on something about to
// vanish.
template <typename T>
T* FoundOn(const engine::RigidBody& body) {
    for (const auto& component : body.GetEntity().Components()) {
        if (component->IsDestroyRequested()) continue;
        if (auto* typed = engine::ComponentCast<T>(component.get())) return typed;
    }
    return nullptr;
}

}  // namespace

void EnemyBomber::Construct(CameraController& cameraController, AudioSourceManager& audioSourceManager) {
    _cameraController = &cameraController;
    _audioSourceManager = &audioSourceManager;
}

void EnemyBomber::SetParts(engine::Transform& rootBone, Timer* timer, engine::ParticleSystem* explosionEffect,
                           engine::ParticleSystem* fireEffect) {
    _rootBone = rootBone.GetEntity();
    _timer = timer;
    _explosionEffect = explosionEffect;
    _fireEffect = fireEffect;
}

void EnemyBomber::LightFuse() {
    if (!_isExploded) StartSequence(ExplosionSeq());
}

// The action is taken by value so that the coroutine owns it across the wait, when the caller's
// function object may be gone.
engine::Sequence EnemyBomber::ExplosionSeq(std::function<void()> action) {
    if (_isExploded) co_return;
    // Set before the wait, not after the blast, so a second start during the fuse ends at once.
    _isExploded = true;
    if (engine::ParticleSystem* fire = _fireEffect.Get()) fire->Play();
    if (EnemyHealthController* health = HealthController()) health->HideHealthBar();
    if (Timer* timer = _timer.Get()) timer->StartSequence(timer->SetTimeAndStart(_tuning.FuseSeconds));
    co_await engine::Wait(Blink());
    if (action) action();
    if (_cameraController) _cameraController->SetCameraShake(0.5f, 5.0f);
    if (engine::ParticleSystem* fire = _fireEffect.Get()) fire->Stop();
    if (_audioSourceManager) _audioSourceManager->Explode();
    PhysicExplode();
}

// Gives the time to wait. With or without a flash group that is the fuse's length, so blinking,
// countdown and blast stay in step.
float EnemyBomber::Blink() {
    if (auto* blink = dynamic_cast<DamageFlashGroup*>(DamageEffect())) return blink->Play(_tuning.Blinks, _tuning.FuseSeconds);
    return _tuning.FuseSeconds;
}

void EnemyBomber::PlayExplosionEffect() {
    engine::ParticleSystem* effect = _explosionEffect.Get();
    if (!effect) return;
    // Under the bomber's parent, so the blast outlives the bomber.
    effect->GetTransform().SetParent(GetTransform().Parent());
    effect->Play();
}

void EnemyBomber::PhysicExplode() {
    GameSystems* systems = GameSystems::Of(GetWorld());
    engine::Entity* rootBone = _rootBone.Get();
    if (!systems || !rootBone) return;
    const glm::vec3 centre = rootBone->GetTransform().Position();
    PlayExplosionEffect();
    // The overlap yields colliders, but push and damage go to the rigid body behind them; scenery
    // without a body is left out.
    for (engine::Collider* collider : systems->Physics().OverlapSphere(centre, _tuning.ExplosionRadius)) {
        engine::RigidBody* body = collider->AttachedRigidBody();
        if (!body) continue;
        body->AddExplosionForce(_tuning.ExplosionForce, centre, _tuning.ExplosionRadius, 1.0f, engine::ForceMode::Force);
        const float distance = glm::length(body->Position() - centre);
        if (ExplosiveBarrel* barrel = FoundOn<ExplosiveBarrel>(*body); barrel && distance < _tuning.ActivationRadius) {
            PlayExplosionEffect();
            barrel->Explode();
        }
        // With a damage of 20, a body 2 away takes 10, and one 0.1 away counts as 0.25 away and
        // takes 80.
        const float blow = _tuning.Damage / std::max(distance, kMinDamageDistance);
        if (auto* enemyLimb = FoundOn<EnemyRagdollCollider>(*body)) enemyLimb->ApplyDamage(blow);
        if (auto* playerLimb = FoundOn<PlayerRagdollCollider>(*body)) playerLimb->ApplyDamage(blow);
    }
}

}  // namespace game
