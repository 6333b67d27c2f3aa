/*
 * Turns enemy deaths into a fill fraction for the button and, once rage is switched on, publishes
 * the strike multiplier through one static value that can be read without a controller at hand.
 * Level loading and enemy deaths arrive as events, subscribed in OnCreated and dropped in
 * OnDestroyed. No timer runs here: rage lasts until DisableRageMode is called, by a level load or
 * from outside.
 */
#include "game/gameplay/rage/RageModeController.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/core/CameraController.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "game/gameplay/rage/RageModeButton.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeAmplitude = 5.0f;

}  // namespace

float RageModeController::_damageBoost = 1.0f;

void RageModeController::Construct(UIFacade& uiFacade, CameraController& cameraController,
                                   AudioSourceManager& audioSourceManager) {
    _uiFacade = &uiFacade;
    _cameraController = &cameraController;
    _audioSourceManager = &audioSourceManager;
}

void RageModeController::OnCreated() {
    // The factor is static and outlives the controller, so it is put back to 1 both here and in
    // OnDestroyed; otherwise a boost could leak into the next controller.
    _damageBoost = 1.0f;
    _rageModeButton = GetWorld().FindFirstOfType<RageModeButton>(true);
    if (RageModeButton* button = _rageModeButton.Get()) {
        button->Controller = this;
        button->Reset();
    }
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &RageModeController::OnLevelLoadingCompleted);
    EventManager::Subscribe(EventName::EnemyDeath, this, &RageModeController::OnEnemyDead);
}

void RageModeController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &RageModeController::OnLevelLoadingCompleted);
    EventManager::Unsubscribe(EventName::EnemyDeath, this, &RageModeController::OnEnemyDead);
    _damageBoost = 1.0f;
}

void RageModeController::OnLevelLoadingCompleted() {
    _playerEffectsController = GetWorld().FindFirstOfType<PlayerEffectsController>(true);
    // Comes after the lookup, so the rage effects are hidden on the effects controller just found.
    DisableRageMode();
}

void RageModeController::OnEnemyDead() {
    if (_isRageModeActive) return;
    ++_currentKillCount;
    if (RageModeButton* button = _rageModeButton.Get()) {
        // With 5 kills to fill, the third kill sends 3/5 = 0.6 and a sixth is capped at 1. Without
        // the casts, integer division would give 0 until the fifth kill.
        button->Fill(std::min(1.0f, static_cast<float>(_currentKillCount) / static_cast<float>(KillsCountToFill)));
    }
}

void RageModeController::EnableRageMode() {
    _isRageModeActive = true;
    if (_cameraController) _cameraController->SetCameraShake(kShakeSeconds, kShakeAmplitude);
    if (PlayerEffectsController* effects = _playerEffectsController.Get()) effects->ShowRageEffects();
    _currentKillCount = 0;
    _damageBoost = BoostFactor;
}

void RageModeController::DisableRageMode() {
    // Tested before the flag is cleared: a gauge that is only partly filled is not reset here, and
    // its kill count is kept too.
    if (_isRageModeActive) {
        if (RageModeButton* button = _rageModeButton.Get()) button->Reset();
    }
    _isRageModeActive = false;
    if (PlayerEffectsController* effects = _playerEffectsController.Get()) effects->HideRageEffects();
    _damageBoost = 1.0f;
}

}  // namespace game
