#pragma once

#include "engine/core/Component.h"

namespace game {

class GameStateManager;

// On a level's root: the level is won when as many enemies have died as stood under the root when it
// was made, or, for a level without enemies, as soon as it starts. An enemy whose template is not
// there yet stands as a placeholder; it counts, and since it cannot die its level cannot be won.
class LevelCompleteController : public engine::Component {
public:
    void Construct(GameStateManager& gameStateManager);
    void OnCreated() override;
    void OnDestroyed() override;

    int EnemyCount() const { return _enemyCount; }
    int EnemyDeathCount() const { return _enemyDeathCount; }

private:
    void OnEnemyDeath();
    void OnLevelStart();
    void CompleteLevel();

    GameStateManager* _gameStateManager = nullptr;
    int _enemyCount = 0;
    int _enemyDeathCount = 0;
};

}  // namespace game
