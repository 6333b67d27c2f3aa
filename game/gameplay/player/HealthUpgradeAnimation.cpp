/*
 * Keeps the size of the health bar in step with the health upgrade. OnStart sets it at once from
 * the stored level; each HealthUpgrade event then adds one step in a sequence that shows the bar,
 * tweens its scale and hides it. The current width and height hold the size aimed at, while the
 * bar's scale holds the size drawn. SetParts must run before OnStart, or the starting size reaches
 * no bar.
 */
#include "game/gameplay/player/HealthUpgradeAnimation.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/PlayerHealthController.h"

namespace game {

void HealthUpgradeAnimation::SetParts(PlayerHealthController& playerHealthController, HealthBarUI& healthBar,
                                      engine::ParticleSystem* particleSystem) {
    _playerHealthController = playerHealthController;
    _healthBar = healthBar;
    _particleSystem = particleSystem;
}

void HealthUpgradeAnimation::OnCreated() {
    EventManager::Subscribe(EventName::HealthUpgrade, this, &HealthUpgradeAnimation::OnHealthUpgrade);
}

void HealthUpgradeAnimation::OnDestroyed() {
    EventManager::Unsubscribe(EventName::HealthUpgrade, this, &HealthUpgradeAnimation::OnHealthUpgrade);
}

void HealthUpgradeAnimation::OnStart() {
    GameSystems* systems = GameSystems::Of(GetWorld());
    const int level = systems ? systems->Prefs().GetInt(kLevelKey, 1) : 1;
    // Level 1 is the bar as built; level 4 with the default boosts gives 165 by 25.75.
    _currentWidth = kBaseWidth + WidthBoost * static_cast<float>(level - 1);
    _currentHeight = kBaseHeight + HeightBoost * static_cast<float>(level - 1);
    SetBarSize(_currentWidth, _currentHeight);
}

void HealthUpgradeAnimation::OnHealthUpgrade() {
    // Ends a showing still under way, so that its hide does not cut the new one short.
    StopAllSequences();
    StartSequence(UpgradeSequence());
}

engine::Sequence HealthUpgradeAnimation::UpgradeSequence() {
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
    // Raised before the first wait, so a sequence stopped at a later wait has already counted its
    // step.
    _currentWidth += WidthBoost;
    _currentHeight += HeightBoost;
    if (PlayerHealthController* health = _playerHealthController.Get()) co_await health->ShowHealthBar();
    _grow.Kill();
    const glm::vec2 to{_currentWidth, _currentHeight};
    // The tween may run on after the component is gone, so both lambdas hold a reference they can
    // test instead of a bare this.
    engine::Ref<HealthUpgradeAnimation> self(this);
    _grow = engine::Tweens::To<glm::vec2>(
        [self] { return self ? self->BarSize() : glm::vec2(kBaseWidth, kBaseHeight); },
        [self](const glm::vec2& value) {
            if (self) self->SetBarSize(value.x, value.y);
        },
        to, kGrowSeconds);
    co_await engine::Wait(kShownSeconds);
    if (PlayerHealthController* health = _playerHealthController.Get()) co_await health->HideHealthBar();
}

glm::vec2 HealthUpgradeAnimation::BarSize() const {
    const HealthBarUI* bar = _healthBar.Get();
    if (!bar) return {kBaseWidth, kBaseHeight};
    const glm::vec3 scale = bar->GetTransform().LocalScale();
    return {scale.x * kBaseWidth, scale.y * kBaseHeight};
}

void HealthUpgradeAnimation::SetBarSize(float width, float height) {
    if (HealthBarUI* bar = _healthBar.Get()) bar->GetTransform().SetLocalScale({width / kBaseWidth, height / kBaseHeight, 1.0f});
}

}  // namespace game
