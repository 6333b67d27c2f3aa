#pragma once

#include "engine/core/Component.h"

namespace game {

class LevelManager;
class ShopService;

// Owns the player's progress and is the only writer of the save file.
class GameSaveManager : public engine::Component {
public:
    void Construct(LevelManager& levelManager, ShopService& shopService);

    int GetKeysCount() const { return 0; }
    int OverallLevel() const { return 0; }

private:
    LevelManager* _levelManager = nullptr;
    ShopService* _shopService = nullptr;
};

}  // namespace game
