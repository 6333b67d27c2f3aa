#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class ContentLoader;
class GameStateManager;
class UIFacade;

// Shown when the player dies in play. Turning the revive down reloads the same level.
class LevelFailedScreen : public BaseMenuScreen {
public:
    void Construct(ContentLoader& contentLoader, GameStateManager& gameStateManager, UIFacade& uiFacade);

    void RejectRevive();

private:
    ContentLoader* _contentLoader = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    UIFacade* _uiFacade = nullptr;
};

}  // namespace game
