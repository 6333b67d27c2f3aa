#include "game/persistence/GameSaveManager.h"

namespace game {

void GameSaveManager::Construct(LevelManager& levelManager, ShopService& shopService) {
    _levelManager = &levelManager;
    _shopService = &shopService;
}

}  // namespace game
