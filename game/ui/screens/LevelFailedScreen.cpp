#include "game/ui/screens/LevelFailedScreen.h"

#include "game/core/ContentLoader.h"

namespace game {

void LevelFailedScreen::Construct(ContentLoader& contentLoader, GameStateManager& gameStateManager,
                                  UIFacade& uiFacade) {
    _contentLoader = &contentLoader;
    _gameStateManager = &gameStateManager;
    _uiFacade = &uiFacade;
}

void LevelFailedScreen::RejectRevive() {
    Close();
    // The level counter has not moved: the same level loads again.
    _contentLoader->LoadNextLevel();
}

}  // namespace game
