#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class ContentLoader;
class GameSaveManager;

// Shown when a level is won. Going on advances the saved level and loads the next one.
class LevelCompleteScreen : public BaseMenuScreen {
public:
    void Construct(ContentLoader& contentLoader, GameSaveManager& gameSaveManager);

    void NextLevelCall();

private:
    ContentLoader* _contentLoader = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
};

}  // namespace game
