/*
 * Decides when a level is won by comparing a count of enemies, taken once on creation, with a
 * count of EnemyDeath events. Both the death handler and the LevelStart handler compare the two
 * and end in CompleteLevel, which moves the game state to LevelComplete at most once.
 */
#include "game/progression/completion/LevelCompleteController.h"

#include "engine/core/Entity.h"
#include "game/base/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/level/PlaceholderObject.h"
#include "game/gameplay/enemy/EnemyFacade.h"

#include <string_view>

namespace game {

namespace {

constexpr std::string_view kEnemyTemplates = "Enemies/";

int CountEnemies(const engine::Entity& levelRoot) {
    int count = static_cast<int>(levelRoot.GetComponentsInChildren<EnemyFacade>(true).size());
    for (const PlaceholderObject* placeholder : levelRoot.GetComponentsInChildren<PlaceholderObject>(true)) {
        // A placeholder counts when its key begins with the enemy folder; placeholders for other
        // templates are ignored.
        if (placeholder->TemplateKey.starts_with(kEnemyTemplates)) ++count;
    }
    return count;
}

}  // namespace

void LevelCompleteController::Construct(GameStateManager& gameStateManager) { _gameStateManager = &gameStateManager; }

void LevelCompleteController::OnCreated() {
    // The count is not refreshed, so an enemy added later raises the deaths but not the target.
    _enemyCount = CountEnemies(GetEntity());
    EventManager::Subscribe(EventName::EnemyDeath, this, &LevelCompleteController::OnEnemyDeath);
    EventManager::Subscribe(EventName::LevelStart, this, &LevelCompleteController::OnLevelStart);
}

void LevelCompleteController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::EnemyDeath, this, &LevelCompleteController::OnEnemyDeath);
    EventManager::Unsubscribe(EventName::LevelStart, this, &LevelCompleteController::OnLevelStart);
}

void LevelCompleteController::OnEnemyDeath() {
    ++_enemyDeathCount;
    // Equality fires on exactly the last counted death: with three enemies, on the third.
    if (_enemyDeathCount == _enemyCount) CompleteLevel();
}

void LevelCompleteController::OnLevelStart() {
    // With no enemies this is 0 == 0, the only way such a level can end here, as no death will
    // come.
    if (_enemyCount == _enemyDeathCount) CompleteLevel();
}

void LevelCompleteController::CompleteLevel() {
    // The enemies' own set-up may have ended the level on the same death: one completion per level.
    if (_gameStateManager->CurrentGameState() == GameState::LevelComplete) return;
    _gameStateManager->SetGameState(GameState::LevelComplete);
}

}  // namespace game
