#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class AudioSourceManager;
class CameraController;
class PlayerEffectsController;
class RageModeButton;
class UIFacade;

// Rage mode: kills fill the gameplay screen's rage gauge; once it is full the player may switch
// rage on, which multiplies the damage of the player's strikes by BoostFactor for Duration seconds
// of game time, with the character's rage effects. Kills during rage do not count, the count starts
// over when rage starts, and loading a level ends any rage.
class RageModeController : public engine::Component {
public:
    int KillsCountToFill = 5;
    float BoostFactor = 5.0f;

    // The factor every strike of the player on an enemy's body part is multiplied by: 1, and
    // BoostFactor exactly while rage mode is on.
    static float DamageBoost() { return _damageBoost; }

    void Construct(UIFacade& uiFacade, CameraController& cameraController, AudioSourceManager& audioSourceManager);
    void OnCreated() override;
    void OnDestroyed() override;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool IsRageModeActive() const { return _isRageModeActive; }
    int CurrentKillCount() const { return _currentKillCount; }
    RageModeButton* Button() const { return _rageModeButton.Get(); }

    void EnableRageMode();
    void DisableRageMode();
    void OnEnemyDead();

private:
    void OnLevelLoadingCompleted();

    static float _damageBoost;

    UIFacade* _uiFacade = nullptr;
    CameraController* _cameraController = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    float _duration = 5.0f;  // seconds of game time
    engine::Ref<PlayerEffectsController> _playerEffectsController;
    engine::Ref<RageModeButton> _rageModeButton;
    int _currentKillCount = 0;
    bool _isRageModeActive = false;
};

}  // namespace game
