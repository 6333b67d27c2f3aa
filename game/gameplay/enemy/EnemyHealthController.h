#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

class GameSaveManager;
class GameStateManager;
class HealthBarUI;

// An enemy's one health pool, grown with the level played by the difficulty factor once when the
// enemy is created, and the bar above the enemy that shows it: shown while the level is played,
// hidden before it starts and once it ends. Damage and healing count only during gameplay.
class EnemyHealthController : public engine::Component {
public:
    static constexpr float kDefaultMaxHealth = 100.0f;

    void Construct(GameStateManager& gameStateManager, GameSaveManager& gameSaveManager);

    // A boss's name for the boss bar; empty for the others.
    std::string Title;

    float MaxHealth() const { return _maxHealth; }
    float CurrentHealth() const { return _currentHealth; }
    // The configured maximum, before the difficulty scaling of CalculateHealthValue.
    void SetMaxHealth(float health) { _maxHealth = _currentHealth = health; }
    HealthBarUI* HealthBar() const;
    void SetHealthBar(HealthBarUI& healthBar);

    void ApplyDamage(float damage);
    void ApplyHealth(int health);
    // max += max * EnemyHealthBoost * OverallLevel; current = max. Once, when created.
    void CalculateHealthValue();
    void HideHealthBar();
    void ShowHealthBar();

    void OnCreated() override;

private:
    bool InGameplay() const;
    void ShowValue();

    GameStateManager* _gameStateManager = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<HealthBarUI> _healthBarUI;
    float _maxHealth = kDefaultMaxHealth;
    float _currentHealth = kDefaultMaxHealth;
};

}  // namespace game
