/*
 * Keeps a med kit hidden until the player is hurt, then shows it spinning until it is used. The
 * damage event leads to a health check at once and another on the next frame, and SetEnable shows
 * the kit when health is below half. Apply plays the pickup: the kit flies to the given point and
 * shrinks away. The _isEnable flag stays set after that, so later hits do not bring a used kit
 * back.
 */
#include "game/gameplay/level/MedKit.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/base/EventManager.h"
#include "game/gameplay/player/PlayerHealthController.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void MedKit::SetParts(engine::Collider& collider, engine::MeshRenderer& model, engine::ParticleSystem& burst,
                      engine::ParticleSystem& idle) {
    _collider = collider;
    _meshRenderer = model;
    _particleSystem = burst;
    _idleParticle = idle;
}

void MedKit::SetPlayerHealthController(PlayerHealthController& controller) { _playerHealthController = controller; }

void MedKit::OnCreated() {
    // A controller given beforehand is kept; the world is searched just when there is none.
    if (!_playerHealthController) _playerHealthController = GetWorld().FindFirstOfType<PlayerHealthController>(true);
    SetDisable();
    EventManager::Subscribe(EventName::PlayerApplyDamage, this, &MedKit::OnPlayerApplyDamage);
}

void MedKit::OnDestroyed() {
    EventManager::Unsubscribe(EventName::PlayerApplyDamage, this, &MedKit::OnPlayerApplyDamage);
}

void MedKit::SetEnable() {
    if (engine::ParticleSystem* idle = _idleParticle.Get()) idle->Play();
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    if (engine::MeshRenderer* model = _meshRenderer.Get()) model->GetEntity().SetActive(true);
    _isEnable = true;
}

void MedKit::SetDisable() {
    if (engine::ParticleSystem* idle = _idleParticle.Get()) idle->Stop(true);
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    if (engine::MeshRenderer* model = _meshRenderer.Get()) model->GetEntity().SetActive(false);
    _isEnable = false;
}

// The character raises the event before the hit takes its health, so the kit looks at the health
// once the hit has landed: the first hit that leaves the character below half shows it.
void MedKit::OnPlayerApplyDamage() {
    _damageHeard = true;
    CheckPlayerHealth();
}

void MedKit::CheckPlayerHealth() {
    if (_isEnable) return;
    // Tried again here because the player's controller may not have existed when the kit was
    // created.
    if (!_playerHealthController) _playerHealthController = GetWorld().FindFirstOfType<PlayerHealthController>(true);
    const PlayerHealthController* health = _playerHealthController.Get();
    // Exactly half is not enough: with a maximum of 100, health of 50 keeps the kit hidden and 49
    // shows it.
    if (health && health->CurrentHealth() < health->MaxHealth() * 0.5f) SetEnable();
}

void MedKit::OnFrame() {
    // Catches the hit that was still pending when the event came. At 55 of 100, a hit of 10 reads
    // as 55 in the event and 45 here, which shows the kit. The flag is cleared first, so one event
    // gives one later check.
    if (_damageHeard) {
        _damageHeard = false;
        CheckPlayerHealth();
    }
    engine::Transform& transform = GetTransform();
    // The speed is in degrees per second: 90 over a frame of 0.02 s turns the kit 1.8 degrees.
    // Multiplying from the left turns it about the world's up axis even if it is tilted.
    const glm::quat spin = glm::angleAxis(glm::radians(_rotateSpeed * GetTime().DeltaTime()), glm::vec3(0.0f, 1.0f, 0.0f));
    transform.SetRotation(spin * transform.Rotation());
}

void MedKit::Apply(const glm::vec3& point) {
    // Off before the flight starts, so the kit cannot be touched again while it moves.
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
    _isUsed = true;
    engine::Transform& transform = GetTransform();
    engine::Tweens::DoMove(transform, point, kApplySeconds);
    engine::Tweens::DoScale(transform, 0.0f, kApplySeconds);
    if (engine::ParticleSystem* burst = _particleSystem.Get()) {
        // Moved to the kit's parent, or the burst would travel and shrink to nothing with the kit.
        burst->GetTransform().SetParent(transform.Parent());
        burst->Play();
    }
    if (engine::ParticleSystem* idle = _idleParticle.Get()) idle->Stop();
}

}  // namespace game
