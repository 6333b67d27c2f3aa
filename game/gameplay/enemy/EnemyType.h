#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace game {

class EnemyHealthController;
class IDamageFlash;

// The behaviour of one kind of enemy, on the enemy's root beside its facade. The level's set-up
// gives it the enemy's health, its damage flash and the player's hip (what it attacks).
class EnemyType : public engine::Component {
public:
    void Init(EnemyHealthController& enemyHealthController, IDamageFlash* damageEffectCharacter,
              engine::Transform& player);

    // The player's hip; null before the level's set-up or once the player is gone.
    engine::Transform* Player() const { return _player ? &_player->GetTransform() : nullptr; }
    EnemyHealthController* HealthController() const { return _enemyHealthController.Get(); }
    IDamageFlash* DamageEffect() const;

    virtual void Attack() = 0;
    virtual void OnDeath() = 0;

private:
    engine::Ref<EnemyHealthController> _enemyHealthController;
    engine::Ref<engine::Component> _damageEffectCharacter;
    engine::Ref<engine::Entity> _player;
};

}  // namespace game
