/*
 * Records a state change and runs what belongs to entering the new state: music, sounds, camera,
 * screens, vibration, events and analytics. Control passes through SetGameState, which keeps the
 * state just left so that the win and fail entries can tell a real transition from a late or
 * repeated one. Two flags, set again when a level has loaded, limit the Start and Fail analytics
 * to one each per load. A win runs on as a sequence after SetGameState has returned.
 */
#include "game/core/GameStateManager.h"

#include "game/base/EventManager.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/VibrationService.h"
#include "game/core/CameraController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/ui/UIFacade.h"

#include <fmt/format.h>

namespace game {

void GameStateManager::Construct(GameSaveManager& gameSaveManager, UIFacade& uIFacade,
                                 CameraController& cameraController, AudioSourceManager& audioSourceManager) {
    _gameSaveManager = &gameSaveManager;
    _uIFacade = &uIFacade;
    _cameraController = &cameraController;
    _audioSourceManager = &audioSourceManager;
}

void GameStateManager::OnCreated() {
    SubscribeToResetEvent();
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &GameStateManager::OnLevelLoadingCompleted);
}

void GameStateManager::SubscribeToResetEvent() {
    EventManager::Subscribe(EventName::Reset, this, &GameStateManager::Reset);
}

// Leaves the two first-time flags alone; they are set again by the next completed level load.
void GameStateManager::Reset() { SetGameState(GameState::MainMenu); }

void GameStateManager::OnLevelLoadingCompleted() {
    _isFirstStart = true;
    _isFirstFail = true;
}

void GameStateManager::SetGameState(GameState gameState) {
    // Saved before the overwrite and the switch, because the entry methods judge by it. Setting
    // LevelFailed twice in a row makes both fields LevelFailed, so the second entry no longer
    // counts as coming from Gameplay.
    _previousGameState = _currentGameState;
    _currentGameState = gameState;
    switch (gameState) {
        case GameState::MainMenu: _audioSourceManager->MainMusicToBaseVolume(); break;
        case GameState::Gameplay: EnterGameplay(); break;
        case GameState::LevelComplete: EnterLevelComplete(); break;
        case GameState::LevelFailed: EnterLevelFailed(); break;
        case GameState::Shop: _audioSourceManager->MainMusicToHalfVolume(); break;
        case GameState::LevelLoading: break;
    }
}

void GameStateManager::EnterGameplay() {
    _audioSourceManager->MainMusicToHalfVolume();
    _uIFacade->OpenGameplayScreen();
    _cameraController->SetCameraActive(CameraType::Gameplay);
    // Raised on a revive too, unlike the Start analytics below.
    EventManager::Raise(EventName::LevelStart);
    // A revive re-enters gameplay: only the first entry after a load counts as a start.
    if (_isFirstStart) {
        _isFirstStart = false;
        SendProgression(static_cast<int>(ProgressionStatus::Start));
    }
}

void GameStateManager::EnterLevelComplete() {
    // The last enemy may die after the player did: the failure stands.
    if (_previousGameState == GameState::LevelFailed) return;
    EventManager::Raise(EventName::LevelComplete);
    EventManager::Raise(EventName::CompletedLevels);
    StartSequence(LevelCompleteSequence());
}

void GameStateManager::EnterLevelFailed() {
    _audioSourceManager->LoseSound();
    // The sound above plays for any failure, but the rest needs a direct step from Gameplay: a
    // failure that arrives after LevelComplete opens no screen over the win.
    if (_previousGameState != GameState::Gameplay) return;
    VibrationService::LevelFail();
    EventManager::Raise(EventName::LevelFail);
    if (_isFirstFail) {
        _isFirstFail = false;
        SendProgression(static_cast<int>(ProgressionStatus::Fail));
    }
    _uIFacade->OpenLevelFailedScreen();
}

engine::Sequence GameStateManager::LevelCompleteSequence() {
    co_await engine::Wait(kWinDelaySeconds);
    _audioSourceManager->WinSound();
    _cameraController->SetCameraActive(CameraType::LevelComplete);
    VibrationService::LevelComplete();
    SendProgression(static_cast<int>(ProgressionStatus::Complete));
    co_await engine::Wait(kScreenDelaySeconds);
    // Keys are read after both waits, about 2.65 seconds into the win, so keys saved meanwhile
    // count. With 3 keys the chest opens, with 2 the ordinary screen.
    if (_gameSaveManager->GetKeysCount() >= kKeysForChest) {
        _uIFacade->OpenChestMiniGameScreen();
    } else {
        _uIFacade->OpenLevelCompleteScreen();
    }
}

// The level is sent 1-based: a saved overall level of 0 goes out as "1".
void GameStateManager::SendProgression(int status) const {
    // The saved level rises only after the completion screens, so Start, Complete and Fail of one
    // level carry the same number.
    AnalyticsEventSender::SendProgressionEvent(static_cast<ProgressionStatus>(status), "Level",
                                               fmt::format("{}", _gameSaveManager->OverallLevel() + 1));
}

}  // namespace game
