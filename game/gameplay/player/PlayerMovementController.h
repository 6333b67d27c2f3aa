#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/player/PlayerMovementState.h"
#include "game/gameplay/player/StickMapping.h"

#include <glm/glm.hpp>

namespace game {

class CameraController;
class GameStateManager;
class MovementSettingsSwitcher;
class UIFacade;

// Moves the player's character: during gameplay the on-screen joystick pushes the weapon's body in
// the vertical X-Y plane (the stick's horizontal axis onto world X the way the active camera shows
// the screen's right, its vertical axis onto world Y, never along Z) and turns the weapon towards
// the push, so the weapon goes the way the finger drags; the rest of the body follows
// through its joints. Holding the stick makes the body fly (the moving state), letting go drops
// it (the idle state). Level start and completion hold the hip with fixed springs; failure lets
// it go limp and knocks it over.
class PlayerMovementController : public engine::Component {
public:
    static constexpr float kDefaultAcceleration = 60.0f;
    static constexpr float kDefaultRotationSpeed = 7.5f;

    void Construct(UIFacade& uIFacade, GameStateManager& gameStateManager, CameraController& cameraController);

    engine::Transform* RootBone() const { return _rootBone ? &_rootBone->GetTransform() : nullptr; }
    PlayerMovementState CurrentMovementState() const { return _currentMovementState; }
    glm::vec3 MoveDirection() const { return _moveDirection; }
    // The stick's mapping onto the world for the camera the player looks through now.
    StickMapping CurrentStickMapping() const;
    engine::RigidBody* SwordRigidbody() const { return _swordRb.Get(); }
    engine::Transform* TargetSwordQuaternion() const {
        return _targetSwordQuaternion ? &_targetSwordQuaternion->GetTransform() : nullptr;
    }
    MovementSettingsSwitcher* Switcher() const;

    // The character's parts, set by its builder before the character is created.
    void SetBody(engine::RigidBody& swordRb, engine::Transform& targetSwordQuaternion, engine::Transform& rootBone);
    void SetTuning(float acceleration, float rotationSpeed);

    void SwitchMovementState(PlayerMovementState newMovementState);

    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    bool InGameplay() const;
    glm::vec2 JoystickAxes() const;
    void OnLevelStart();
    void OnLevelComplete();
    void OnLevelFail();

    UIFacade* _uIFacade = nullptr;
    GameStateManager* _gameStateManager = nullptr;
    CameraController* _cameraController = nullptr;
    PlayerMovementState _currentMovementState = PlayerMovementState::Idle;
    engine::Ref<MovementSettingsSwitcher> _movementSettingsSwitcher;
    engine::Ref<engine::RigidBody> _swordRb;
    engine::Ref<engine::Entity> _targetSwordQuaternion;
    engine::Ref<engine::Entity> _rootBone;
    float _acceleration = kDefaultAcceleration;
    float _rotationSpeed = kDefaultRotationSpeed;
    glm::vec3 _moveDirection{0.0f};
};

}  // namespace game
