#include "game/ui/UIFacade.h"

#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"

namespace game {

void UIFacade::Construct(GameStateManager& gameStateManager, CameraController& cameraController,
                         InterstitialShower& interstitialShower, LoadingCanvas& loadingCanvas,
                         GameSaveManager& gameSaveManager) {
    _gameStateManager = &gameStateManager;
    _cameraController = &cameraController;
    _interstitialShower = &interstitialShower;
    _loadingCanvas = &loadingCanvas;
    _gameSaveManager = &gameSaveManager;
}

void UIFacade::OnCreated() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &UIFacade::OnLevelLoadingCompleted);
}

void UIFacade::OnLevelLoadingCompleted() { OpenMainMenuScreen(); }

void UIFacade::OpenMainMenuScreen() {
    _openScreen = "MainMenu";
    _gameStateManager->SetGameState(GameState::MainMenu);
}

}  // namespace game
