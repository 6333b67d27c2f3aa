#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

class GameStateManager;
class HealthBarUI;
class HealthUpgradeAnimation;
class IDamageFlash;
class UIFacade;
class Vignette;

// The character's health during a level: the maximum from the health upgrade, damage from the
// character's bodies, healing from med kits, the bar above the character and the screen
// vignette. Health running out fails the level; every level start (a revive included) refills it.
class PlayerHealthController : public engine::Component {
public:
    static constexpr float kDefaultBaseMaxHealth = 100.0f;
    // Alpha per second of the bar's fades (0.5 s from one end to the other).
    static constexpr float kBarFadeRate = 2.0f;

    void Construct(GameStateManager& gameStateManager, UIFacade& uIFacade);

    float MaxHealth() const { return _maxHealth; }
    float CurrentHealth() const { return _currentHealth; }
    float BaseMaxHealth() const { return _baseMaxHealth; }
    void SetBaseMaxHealth(float health) { _baseMaxHealth = health; }
    HealthBarUI* HealthBar() const;
    void SetHealthBar(HealthBarUI& healthBar);
    void SetHealthUpgradeAnimation(HealthUpgradeAnimation& animation);

    void ApplyDamage(float damage);
    void ApplyHealth(float health);
    void UpdateHealthValue();

    void HideHealthBarNow();
    engine::Sequence HideHealthBar();
    engine::Sequence ShowHealthBar();

    void OnCreated() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool InGameplay() const;
    float BarAlpha() const;
    void SetBarAlpha(float alpha);
    // Looks for the gameplay screen's vignette (the screens may not be there, as in tests).
    void FindVignette();
    IDamageFlash* FindDamageFlash() const;
    float HealthBoost() const;

    void OnLevelLoadingCompleted();
    void OnLevelEnd();
    void OnLevelStart();

    GameStateManager* _gameStateManager = nullptr;
    UIFacade* _uIFacade = nullptr;
    engine::Ref<HealthBarUI> _healthBarUI;
    engine::Ref<HealthUpgradeAnimation> _healthUpgradeAnimation;
    engine::Ref<Vignette> _vignette;
    engine::SequenceHandle _barFade;
    float _baseMaxHealth = kDefaultBaseMaxHealth;
    float _maxHealth = kDefaultBaseMaxHealth;
    float _currentHealth = kDefaultBaseMaxHealth;
};

}  // namespace game
