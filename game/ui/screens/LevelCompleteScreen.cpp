#include "game/ui/screens/LevelCompleteScreen.h"

#include "game/core/ContentLoader.h"
#include "game/persistence/GameSaveManager.h"

namespace game {

void LevelCompleteScreen::Construct(ContentLoader& contentLoader, GameSaveManager& gameSaveManager) {
    _contentLoader = &contentLoader;
    _gameSaveManager = &gameSaveManager;
}

void LevelCompleteScreen::NextLevelCall() {
    Close();
    _gameSaveManager->IncreaseLevel();
    _contentLoader->LoadNextLevel();
}

}  // namespace game
