#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <vector>

namespace game {

class EnemyFacade;
class GameStateManager;

// One per level, on the level's root: when the level is created it connects every enemy below
// the root to the player's hip and to the level's block drop, and it completes the level when the
// last of them has died. A level without enemies never completes here.
class EnemyInitializer : public engine::Component {
public:
    void Construct(GameStateManager& gameStateManager);

    // The initializer of the level whose root this is, added when there is none yet.
    static EnemyInitializer& EnsureOn(engine::Entity& levelRoot);

    void Init();
    void OnEnemyDeath();
    void CheckLevelPassage();

    int EnemyCount() const { return _enemyCount; }
    int EnemyDeathCount() const { return _enemyDeathCount; }
    const std::vector<engine::Ref<EnemyFacade>>& EnemyFacades() const { return _enemyFacades; }
    engine::Transform* PlayerHip() const { return _playerHip ? &_playerHip->GetTransform() : nullptr; }

    void OnCreated() override;

private:
    GameStateManager* _gameStateManager = nullptr;
    engine::Ref<engine::Entity> _playerHip;
    std::vector<engine::Ref<EnemyFacade>> _enemyFacades;
    int _enemyCount = 0;
    int _enemyDeathCount = 0;
    bool _subscribed = false;
};

}  // namespace game
