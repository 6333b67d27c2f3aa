#include "game/core/LevelManager.h"

namespace game {

void LevelManager::Construct(GameSaveManager& gameSaveManager, ContentLoader& contentLoader) {
    _gameSaveManager = &gameSaveManager;
    _contentLoader = &contentLoader;
}

}  // namespace game
