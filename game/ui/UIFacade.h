#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

class GameStateManager;
class CameraController;
class InterstitialShower;
class LoadingCanvas;
class GameSaveManager;

// Opens and closes the game's screens; the one place that switches between them.
class UIFacade : public engine::Component {
public:
    void Construct(GameStateManager& gameStateManager, CameraController& cameraController,
                   InterstitialShower& interstitialShower, LoadingCanvas& loadingCanvas,
                   GameSaveManager& gameSaveManager);
    void OnCreated() override;

    void OpenMainMenuScreen();
    void OpenGameplayScreen() { _openScreen = "Gameplay"; }
    void OpenLevelFailedScreen() { _openScreen = "LevelFailed"; }
    void OpenChestMiniGameScreen() { _openScreen = "ChestMiniGame"; }
    void OpenLevelCompleteScreen() { _openScreen = "LevelComplete"; }
    const std::string& OpenScreenName() const { return _openScreen; }

private:
    void OnLevelLoadingCompleted();

    GameStateManager* _gameStateManager = nullptr;
    CameraController* _cameraController = nullptr;
    InterstitialShower* _interstitialShower = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
    std::string _openScreen;
};

}  // namespace game
