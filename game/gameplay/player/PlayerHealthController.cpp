/*
 * Keeps one health number and shows it through the bar and the vignette. Damage and healing count
 * only while the game state is Gameplay, and damage that brings health to zero or below moves that
 * state to LevelFailed. Level events drive the bar: loading completed hides it at once, a start
 * refills health and fades it in, and a fail or completion fades it out. Both fades started by
 * these events share one handle, so the newest replaces the other.
 */
#include "game/gameplay/player/PlayerHealthController.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/common/haptics/VibrationService.h"
#include "game/common/haptics/Vignette.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/HealthUpgradeAnimation.h"
#include "game/gameplay/ragdoll/IDamageFlash.h"

#include <algorithm>
#include <cmath>

namespace game {

void PlayerHealthController::Construct(GameStateManager& gameStateManager, UIFacade& uIFacade) {
    _gameStateManager = &gameStateManager;
    _uIFacade = &uIFacade;
}

HealthBarUI* PlayerHealthController::HealthBar() const { return _healthBarUI.Get(); }

void PlayerHealthController::SetHealthBar(HealthBarUI& healthBar) { _healthBarUI = healthBar; }

void PlayerHealthController::SetHealthUpgradeAnimation(HealthUpgradeAnimation& animation) {
    _healthUpgradeAnimation = animation;
}

void PlayerHealthController::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &PlayerHealthController::OnLevelLoadingCompleted);
    EventManager::Subscribe(EventName::LevelFail, this, &PlayerHealthController::OnLevelEnd);
    EventManager::Subscribe(EventName::LevelComplete, this, &PlayerHealthController::OnLevelEnd);
    EventManager::Subscribe(EventName::LevelStart, this, &PlayerHealthController::OnLevelStart);
}

// The first refresh is a direct call, so the maximum already includes the stored boost without
// waiting for an upgrade event.
void PlayerHealthController::OnStart() {
    FindVignette();
    UpdateHealthValue();
    EventManager::Subscribe(EventName::HealthUpgrade, this, &PlayerHealthController::UpdateHealthValue);
}

// Undoes the subscriptions of both OnCreated and OnStart; a new one in either place needs its pair
// here.
void PlayerHealthController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &PlayerHealthController::OnLevelLoadingCompleted);
    EventManager::Unsubscribe(EventName::LevelFail, this, &PlayerHealthController::OnLevelEnd);
    EventManager::Unsubscribe(EventName::LevelComplete, this, &PlayerHealthController::OnLevelEnd);
    EventManager::Unsubscribe(EventName::LevelStart, this, &PlayerHealthController::OnLevelStart);
    EventManager::Unsubscribe(EventName::HealthUpgrade, this, &PlayerHealthController::UpdateHealthValue);
}

// A missing manager counts as being outside gameplay. ApplyDamage relies on this: past its guard
// it uses the manager without another null check.
bool PlayerHealthController::InGameplay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay;
}

float PlayerHealthController::HealthBoost() const {
    // The health upgrade's stored multiplier; 1 before any upgrade was bought.
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems ? systems->Prefs().GetFloat("HealthBoost", 1.0f) : 1.0f;
}

// Refills as well as recomputes, so an upgrade also heals fully. With a base of 100 and a boost of
// 1.125 both values become 112.5, while the bar is told 112; the fraction stays in the fields.
void PlayerHealthController::UpdateHealthValue() {
    _maxHealth = _baseMaxHealth * HealthBoost();
    _currentHealth = _maxHealth;
    // Halves go to the even neighbour.
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->SetMaxHealth(std::nearbyint(_maxHealth));
}

void PlayerHealthController::ApplyDamage(float damage) {
    if (!InGameplay()) return;
    // Raised before the subtraction, so a listener that reads CurrentHealth during the event still
    // sees the health from before the hit.
    EventManager::Raise(EventName::PlayerApplyDamage);
    if (Vignette* vignette = _vignette.Get()) vignette->PlayDamageEffect();
    if (IDamageFlash* flash = FindDamageFlash()) flash->Play();
    // Not clamped at zero: 10 health less 25 damage leaves -15, and the bar is given that value.
    // Once the state has left Gameplay the guard at the top drops further hits.
    _currentHealth -= damage;
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->SetHealth(_currentHealth);
    if (_currentHealth <= 0.0f) _gameStateManager->SetGameState(GameState::LevelFailed);
}

// The heal effect plays in any game state; the vibration and the health itself need gameplay.
// Health stops at the maximum, so 90 of 100 plus 25 gives 100.
void PlayerHealthController::ApplyHealth(float health) {
    if (Vignette* vignette = _vignette.Get()) vignette->PlayHealEffect();
    if (!InGameplay()) return;
    VibrationService::KeepMedKit();
    _currentHealth = std::min(_maxHealth, _currentHealth + health);
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->SetHealth(_currentHealth);
}

// The vignette gets the share of health left each frame, such as 0.25 for 30 of 120. The division
// needs a base maximum and a boost that are not zero.
void PlayerHealthController::OnFrame() {
    if (!InGameplay()) return;
    if (Vignette* vignette = _vignette.Get()) vignette->PlayLowHealthEffect(_currentHealth / _maxHealth);
}

// A missing bar or canvas group reads as fully transparent, which lets HideHealthBar finish at
// once.
float PlayerHealthController::BarAlpha() const {
    const HealthBarUI* bar = _healthBarUI.Get();
    const engine::CanvasGroup* group = bar ? bar->Group() : nullptr;
    return group ? group->Alpha : 0.0f;
}

void PlayerHealthController::SetBarAlpha(float alpha) {
    HealthBarUI* bar = _healthBarUI.Get();
    if (engine::CanvasGroup* group = bar ? bar->Group() : nullptr) group->Alpha = alpha;
}

// The fade is stopped first; a running fade-in would otherwise raise the alpha again on its next
// frame.
void PlayerHealthController::HideHealthBarNow() {
    _barFade.Stop();
    SetBarAlpha(0.0f);
}

// Runs as a coroutine, one step a frame, from whatever alpha the bar has now, so a fade cut short
// goes on without a jump. At 60 frames a second a step is about 0.033, some 30 frames for the full
// range. The clamp lands exactly on 1, which ends the loop, and the bar is checked again on each
// pass in case it goes away between frames.
engine::Sequence PlayerHealthController::ShowHealthBar() {
    while (_healthBarUI && BarAlpha() < 1.0f) {
        SetBarAlpha(std::min(1.0f, BarAlpha() + kBarFadeRate * GetTime().DeltaTime()));
        co_await engine::NextFrame();
    }
}

engine::Sequence PlayerHealthController::HideHealthBar() {
    while (_healthBarUI && BarAlpha() > 0.0f) {
        SetBarAlpha(std::max(0.0f, BarAlpha() - kBarFadeRate * GetTime().DeltaTime()));
        co_await engine::NextFrame();
    }
}

void PlayerHealthController::OnLevelLoadingCompleted() { HideHealthBarNow(); }

void PlayerHealthController::OnLevelEnd() {
    // One fade at a time: a fade-out replaces a fade-in still running.
    _barFade.Stop();
    _barFade = StartSequence(HideHealthBar());
}

void PlayerHealthController::OnLevelStart() {
    // The bar is the fight's now: an upgrade's show and hide of it ends here.
    if (HealthUpgradeAnimation* animation = _healthUpgradeAnimation.Get()) animation->StopAllSequences();
    // Looked up again at each start, so a vignette that was absent or has been replaced since
    // OnStart is picked up.
    FindVignette();
    UpdateHealthValue();
    _barFade.Stop();
    _barFade = StartSequence(ShowHealthBar());
}

void PlayerHealthController::FindVignette() { _vignette = GetWorld().FindFirstOfType<Vignette>(true); }

// Searches by interface through this entity and its children and takes the first match. The result
// is not kept, so each hit searches anew and a flash component added later is found.
IDamageFlash* PlayerHealthController::FindDamageFlash() const {
    for (engine::Component* component : GetEntity().GetComponentsInChildren<engine::Component>(true)) {
        if (auto* flash = dynamic_cast<IDamageFlash*>(component)) return flash;
    }
    return nullptr;
}

}  // namespace game
