#pragma once

#include "engine/core/Component.h"

namespace game {

class GameSaveManager;
class ContentLoader;

// Decides which level and which environment load next.
class LevelManager : public engine::Component {
public:
    void Construct(GameSaveManager& gameSaveManager, ContentLoader& contentLoader);

    int TutorialLevelCount() const { return 0; }
    int StartingLevelCount() const { return 0; }

private:
    GameSaveManager* _gameSaveManager = nullptr;
    ContentLoader* _contentLoader = nullptr;
};

}  // namespace game
