/*
 * Grows the weapon's model with the saved upgrade level and answers each damage upgrade event with
 * a shake. OnStart derives the starting scale from the preferences; later events add ScaleBoost to
 * the running _currentScale without reading the level again.
 */
#include "game/gameplay/player/WeaponUpgradeAnimation.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"

namespace game {

void WeaponUpgradeAnimation::SetParts(engine::Entity& weapon, engine::ParticleSystem* particleSystem) {
    _weapon = weapon;
    _particleSystem = particleSystem;
}

void WeaponUpgradeAnimation::OnCreated() {
    EventManager::Subscribe(EventName::DamageUpgrade, this, &WeaponUpgradeAnimation::OnDamageUpgrade);
}

void WeaponUpgradeAnimation::OnDestroyed() {
    // Matches the subscription in OnCreated, which handed the event manager a pointer to this
    // component.
    EventManager::Unsubscribe(EventName::DamageUpgrade, this, &WeaponUpgradeAnimation::OnDamageUpgrade);
}

void WeaponUpgradeAnimation::OnStart() {
    GameSystems* systems = GameSystems::Of(GetWorld());
    const int level = systems ? systems->Prefs().GetInt(kLevelKey, 1) : 1;
    // Level 1 is the unscaled model: with a boost of 0.075, level 3 gives 1 + 0.075 * 2 = 1.15.
    _currentScale = 1.0f + ScaleBoost * static_cast<float>(level - 1);
    if (engine::Entity* weapon = _weapon.Get()) weapon->GetTransform().SetLocalScale(glm::vec3(_currentScale));
}

void WeaponUpgradeAnimation::OnDamageUpgrade() {
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
    const float scale = _currentScale + ScaleBoost;
    // Stored before the weapon check, so the step counts even when there is no model to animate.
    _currentScale = scale;
    engine::Entity* weapon = _weapon.Get();
    if (!weapon) return;
    engine::Transform& transform = weapon->GetTransform();
    // Tweens of an earlier step must end before the scale is set, or they would go on writing to
    // it.
    engine::Tweens::KillAll(*weapon, true);
    transform.SetLocalScale(glm::vec3(scale));
    // A punch about the new scale, then a settle on it: a shake as strong as the scale itself would
    // turn the model inside out.
    engine::TweenSequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::DoPunchScale(transform, glm::vec3(scale * ShakeShare), kShakeSeconds, kShakeVibrato));
    sequence.Append(engine::Tweens::DoScale(transform, scale, kGrowSeconds));
}

}  // namespace game
