/*
 * Holds an enemy's health value and copies it to the bar. Creation scales the configured maximum
 * by the level, then the level events show or hide the bar, while damage and healing change the
 * value during gameplay. No death is declared here; the value is simply there to be read.
 */
#include "game/gameplay/enemy/EnemyHealthController.h"

#include "engine/core/Entity.h"
#include "game/base/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyStats.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/persistence/GameSaveManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void EnemyHealthController::Construct(GameStateManager& gameStateManager, GameSaveManager& gameSaveManager) {
    _gameStateManager = &gameStateManager;
    _gameSaveManager = &gameSaveManager;
}

HealthBarUI* EnemyHealthController::HealthBar() const { return _healthBarUI.Get(); }

void EnemyHealthController::SetHealthBar(HealthBarUI& healthBar) { _healthBarUI = healthBar; }

void EnemyHealthController::OnCreated() {
    // SetMaxHealth has to be called before this point, since a later call would replace the scaled
    // values with the plain ones.
    CalculateHealthValue();
    // The bar waits for the level to start.
    if (!InGameplay()) HideHealthBar();
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &EnemyHealthController::HideHealthBar);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyHealthController::HideHealthBar);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyHealthController::HideHealthBar);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyHealthController::ShowHealthBar);
}

void EnemyHealthController::CalculateHealthValue() {
    const float level = _gameSaveManager ? static_cast<float>(_gameSaveManager->OverallLevel()) : 0.0f;
    // With a maximum of 100, a boost of 0.1 and level 3 this gives 130. Running it again would
    // scale the 130 to 169. Without a save manager the level is 0 and the maximum stays as
    // configured.
    _maxHealth += _maxHealth * EnemyStats::EnemyHealthBoost(GetWorld()) * level;
    _currentHealth = _maxHealth;
    // The default rounding mode takes halves to the even neighbour.
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->SetMaxHealth(std::nearbyint(_maxHealth));
}

bool EnemyHealthController::InGameplay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay;
}

void EnemyHealthController::ApplyDamage(float damage) {
    if (!InGameplay()) return;
    // There is no floor: a blow of 30 on 10 health leaves -20.
    _currentHealth -= damage;
    ShowValue();
}

void EnemyHealthController::ApplyHealth(int health) {
    if (!InGameplay()) return;
    _currentHealth = std::min(_maxHealth, _currentHealth + static_cast<float>(health));
    ShowValue();
}

void EnemyHealthController::ShowValue() {
    // Only the bar sees the rounded number, so 0.4 health left shows as 0 while the pool is still
    // above it.
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->SetHealth(std::nearbyint(_currentHealth));
}

void EnemyHealthController::HideHealthBar() {
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->GetEntity().SetActive(false);
}

void EnemyHealthController::ShowHealthBar() {
    if (HealthBarUI* bar = _healthBarUI.Get()) bar->GetEntity().SetActive(true);
}

}  // namespace game
