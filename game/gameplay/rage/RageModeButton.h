#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

#include <glm/vec4.hpp>

namespace engine {
class Button;
class Entity;
class Image;
}  // namespace engine

namespace game {

class CameraController;
class GameStateManager;
class RageModeController;
class UIFacade;

// The rage button of the gameplay screen and its gauge. Filling (pressable with an advertisement
// badge once rage mode has been used on this device) -> ready (full, glowing) -> raging (draining
// for the rage's duration) -> reset. The first time the gauge fills during play the game slows to
// a tenth and a finger points at the button until it is pressed.
class RageModeButton : public engine::Component {
public:
    static constexpr const char* kIsRageModeUsedKey = "IsRageModeUsed";
    static constexpr const char* kRewardPlacement = "REWARDED_RageMode";
    static constexpr const char* kRewardLabel = "RageMode";
    static constexpr float kTutorTimeScale = 0.1f;
    static constexpr float kPhysicsStepSeconds = 0.02f;
    static constexpr float kFullTolerance = 0.05f;
    // The lesson's hint over the slowed play (a term of the translation tables).
    static constexpr const char* kTutorHint = "Tap RAGE!";

    float FillDuration = 0.3f;  // seconds of each gauge animation
    glm::vec4 ActiveColor{0.5f, 0.19f, 1.0f, 1.0f};
    glm::vec4 IdleColor{0.0f, 0.0f, 0.0f, 0.59f};
    // Set by the controller when it is created.
    engine::Ref<RageModeController> Controller;

    struct Parts {
        engine::Button* Button = nullptr;
        engine::Image* FillBar = nullptr;
        engine::Image* Background = nullptr;
        engine::Image* Highlite = nullptr;
        engine::Entity* AdIcon = nullptr;
        engine::Entity* TutorFinger = nullptr;
    };
    void SetParts(const Parts& parts);

    void Construct(GameStateManager& gameStateManager, CameraController& cameraController, UIFacade& uiFacade);
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Fill(float percents);
    void Activate();
    void ActivateTutor();
    void DeactivateTutor();
    void OnClick();
    void EnableRageMode();
    void RageModeReward();
    void Reset();

    bool IsRageModeUsed() const;
    void SetRageModeUsed();
    bool IsFull() const;
    float FillAmount() const;
    bool IsPressable() const;
    bool IsTutorActive() const { return _isTutorActive; }
    bool IsAdIconShown() const;

private:
    void OnLevelStart();
    void OnLevelEnd();
    void RageModeRewardComplete();
    void StopReadyAnimation();
    void SetTutorTime(bool slowed);

    GameStateManager* _gameStateManager = nullptr;
    CameraController* _cameraController = nullptr;
    UIFacade* _uiFacade = nullptr;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _highlite;
    engine::Ref<engine::Entity> _adIcon;
    engine::Ref<engine::Entity> _tutorFinger;
    engine::Tween _fill;
    engine::Tween _activeAnimation;
    engine::TweenSequence _rage;
    bool _isTutorActive = false;
};

}  // namespace game
