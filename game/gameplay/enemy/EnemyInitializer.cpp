/*
 * Connects a level's enemies to what they need and counts their deaths. Init gathers the facades,
 * finds the hip they aim at and hands it to them along with the block controller. Each EnemyDeath
 * event then raises the count, and the level is completed when it matches the number of enemies
 * found.
 */
#include "game/gameplay/enemy/EnemyInitializer.h"

#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/player/PlayerMovementController.h"

namespace game {

void EnemyInitializer::Construct(GameStateManager& gameStateManager) { _gameStateManager = &gameStateManager; }

EnemyInitializer& EnemyInitializer::EnsureOn(engine::Entity& levelRoot) {
    if (EnemyInitializer* existing = levelRoot.GetComponent<EnemyInitializer>()) return *existing;
    return levelRoot.AddComponent<EnemyInitializer>();
}

void EnemyInitializer::OnCreated() { Init(); }

void EnemyInitializer::Init() {
    _enemyFacades.clear();
    for (EnemyFacade* facade : GetEntity().GetComponentsInChildren<EnemyFacade>(true)) _enemyFacades.emplace_back(facade);
    _enemyCount = static_cast<int>(_enemyFacades.size());

    engine::Transform* hip = nullptr;
    if (auto* movement = GetEntity().GetComponentInChildren<PlayerMovementController>(true)) hip = movement->RootBone();
    if (!hip) {
        engine::Log::Warning("Level [{}]: no player below the level root; its enemies aim at the root",
                             GetEntity().Name());
        hip = &GetTransform();
    }
    _playerHip = hip->GetEntity();

    CollectedBlocksController* blocks = GetComponent<CollectedBlocksController>();
    // The block controller learns the enemy count and the hip before any facade is given a pointer
    // to it.
    if (blocks) blocks->Init(_enemyCount, *hip);
    for (const auto& facade : _enemyFacades) facade->Init(blocks, *hip);

    // Init is public and can run again, so the flag keeps the death handler from being subscribed
    // a second time.
    if (!_subscribed) {
        _subscribed = true;
        EventManager::Subscribe(EventName::EnemyDeath, this, &EnemyInitializer::OnEnemyDeath);
    }
}

void EnemyInitializer::OnEnemyDeath() {
    ++_enemyDeathCount;
    CheckLevelPassage();
}

void EnemyInitializer::CheckLevelPassage() {
    // With three enemies the first two deaths return here and the third goes on. With none, the
    // first count is already 1, so the comparison never matches.
    if (_enemyDeathCount != _enemyCount || !_gameStateManager) return;
    // The level's completion controller may have ended the level on this same death.
    if (_gameStateManager->CurrentGameState() == GameState::LevelComplete) return;
    _gameStateManager->SetGameState(GameState::LevelComplete);
}

}  // namespace game
