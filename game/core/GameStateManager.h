/*
 * Declares the component that owns the scene's state, with the entry effects private so that
 * outside code reaches them by way of SetGameState or Reset. Construct has to come before either,
 * since the effects use the stored pointers without a null check.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/sequence/Sequence.h"
#include "game/base/GameState.h"
#include "game/base/IResetable.h"

namespace game {

class GameSaveManager;
class UIFacade;
class CameraController;
class AudioSourceManager;

// Holds the game scene's one current state and performs the side effects of entering each state.
class GameStateManager : public engine::Component, public IResetable {
public:
    // The chest mini-game opens instead of the level-complete screen from this many keys.
    static constexpr int kKeysForChest = 3;
    static constexpr double kWinDelaySeconds = 2.0;
    // Counted from the end of the win delay, not from the win itself.
    static constexpr double kScreenDelaySeconds = 0.65;

    void Construct(GameSaveManager& gameSaveManager, UIFacade& uIFacade, CameraController& cameraController,
                   AudioSourceManager& audioSourceManager);
    void OnCreated() override;

    void SetGameState(GameState gameState);
    GameState CurrentGameState() const { return _currentGameState; }
    // True from a completed level load until the first entry into gameplay.
    bool IsFirstStart() const { return _isFirstStart; }
    bool IsFirstFail() const { return _isFirstFail; }

    void Reset() override;
    void SubscribeToResetEvent() override;

private:
    void EnterGameplay();
    void EnterLevelComplete();
    void EnterLevelFailed();
    void OnLevelLoadingCompleted();
    void SendProgression(int status) const;
    engine::Sequence LevelCompleteSequence();

    GameState _currentGameState = GameState::LevelLoading;
    // Starts as LevelLoading too, so the first SetGameState sees that as the state it leaves.
    GameState _previousGameState = GameState::LevelLoading;
    // Borrowed through Construct and not deleted here; the four objects must outlive their use, a
    // waiting win sequence included.
    GameSaveManager* _gameSaveManager = nullptr;
    CameraController* _cameraController = nullptr;
    UIFacade* _uIFacade = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    bool _isFirstStart = true;
    bool _isFirstFail = true;
};

}  // namespace game
