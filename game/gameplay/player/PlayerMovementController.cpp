/*
 * Turns the stick into motion in two stages. Each frame maps the axes to a world direction, picks
 * the moving or idle state and aims a target transform; each physics step then reads that
 * direction and target to push and turn the sword's body. The settings switcher hears of a state
 * only when it changes. Level events set the hip's springs, after a return to idle when a level
 * ends.
 */
#include "game/gameplay/player/PlayerMovementController.h"

#include "engine/core/Time.h"
#include "engine/input/FloatingJoystick.h"
#include "game/base/EventManager.h"
#include "game/core/CameraController.h"
#include "game/core/camera/VirtualCamera.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/ui/UIFacade.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

// Below this squared length a direction counts as no direction.
constexpr float kZeroDirection = 1e-10f;

// Compares squares to avoid a root; the limit corresponds to a length of 0.00001.
bool IsZero(const glm::vec3& direction) { return glm::dot(direction, direction) < kZeroDirection; }

}  // namespace

void PlayerMovementController::Construct(UIFacade& uIFacade, GameStateManager& gameStateManager,
                                         CameraController& cameraController) {
    _uIFacade = &uIFacade;
    _gameStateManager = &gameStateManager;
    _cameraController = &cameraController;
}

// With no camera controller, or no camera of the active type, the default mapping is used.
StickMapping PlayerMovementController::CurrentStickMapping() const {
    // The camera being blended to, not the blend itself: a drag keeps its way while the view turns.
    const VirtualCamera* camera =
        _cameraController ? _cameraController->GetCameraByType(_cameraController->ActiveCamera()) : nullptr;
    return camera ? StickMapping::ForCamera(camera->State().Rotation) : StickMapping();
}

MovementSettingsSwitcher* PlayerMovementController::Switcher() const { return _movementSettingsSwitcher.Get(); }

// The two transforms are kept through their entities, since it is the entity that the checked
// references follow.
void PlayerMovementController::SetBody(engine::RigidBody& swordRb, engine::Transform& targetSwordQuaternion,
                                       engine::Transform& rootBone) {
    _swordRb = swordRb;
    _targetSwordQuaternion = &targetSwordQuaternion.GetEntity();
    _rootBone = &rootBone.GetEntity();
}

void PlayerMovementController::SetTuning(float acceleration, float rotationSpeed) {
    _acceleration = acceleration;
    _rotationSpeed = rotationSpeed;
}

void PlayerMovementController::OnCreated() {
    // A switcher on this entity wins over one on a child.
    if (!_movementSettingsSwitcher) _movementSettingsSwitcher = GetComponent<MovementSettingsSwitcher>();
    if (!_movementSettingsSwitcher) _movementSettingsSwitcher = GetEntity().GetComponentInChildren<MovementSettingsSwitcher>(true);
    EventManager::Subscribe(EventName::LevelStart, this, &PlayerMovementController::OnLevelStart);
    EventManager::Subscribe(EventName::LevelComplete, this, &PlayerMovementController::OnLevelComplete);
    EventManager::Subscribe(EventName::LevelFail, this, &PlayerMovementController::OnLevelFail);
}

void PlayerMovementController::OnDestroyed() {
    EventManager::Unsubscribe(EventName::LevelStart, this, &PlayerMovementController::OnLevelStart);
    EventManager::Unsubscribe(EventName::LevelComplete, this, &PlayerMovementController::OnLevelComplete);
    EventManager::Unsubscribe(EventName::LevelFail, this, &PlayerMovementController::OnLevelFail);
}

bool PlayerMovementController::InGameplay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay;
}

// No facade, no joystick or one of another type all read as a centred stick, which OnFrame turns
// into the idle state.
glm::vec2 PlayerMovementController::JoystickAxes() const {
    auto* joystick = _uIFacade ? dynamic_cast<engine::FloatingJoystick*>(_uIFacade->Joystick.Get()) : nullptr;
    if (!joystick) return glm::vec2(0.0f);
    return {joystick->Horizontal(), joystick->Vertical()};
}

void PlayerMovementController::OnFrame() {
    if (!InGameplay()) return;
    const glm::vec2 axes = JoystickAxes();
    _moveDirection = CurrentStickMapping().ToWorld(axes);
    SwitchMovementState(IsZero(_moveDirection) ? PlayerMovementState::Idle : PlayerMovementState::Move);
    if (IsZero(_moveDirection) || !_targetSwordQuaternion) return;
    engine::Transform& target = _targetSwordQuaternion->GetTransform();
    // World Z serves as the up vector because the push stays in the X-Y plane: the two are never
    // parallel, and LookAt needs that to find a rotation.
    target.LookAt(target.Position() + _moveDirection, glm::vec3(0.0f, 0.0f, 1.0f));
}

void PlayerMovementController::OnPhysicsStep() {
    // Tests the game state itself, as _moveDirection keeps its last value while OnFrame is
    // returning early.
    if (!InGameplay() || IsZero(_moveDirection) || !_swordRb) return;
    const float step = GetTime().FixedDeltaTime();
    // Acceleration times the step is the speed gained, whatever the body's mass: with the default
    // 60, a step of 0.02 s and a direction of length 1, that is 1.2 units per second.
    _swordRb->AddForce(_moveDirection * _acceleration * step, engine::ForceMode::VelocityChange);
    if (_targetSwordQuaternion) {
        const glm::quat target = _targetSwordQuaternion->GetTransform().Rotation();
        // Covers a share of the remaining angle, so the turn slows as it nears the target: 7.5 at
        // a step of 0.02 s gives 15 percent each time. The share should stay at or below 1, since
        // glm's slerp does not clamp it and would turn past the target.
        _swordRb->MoveRotation(glm::slerp(_swordRb->Rotation(), target, _rotationSpeed * step));
    }
}

// A repeated state returns early, so calling this every frame is cheap. The field starts as Idle,
// so a first switch to Idle applies no settings.
void PlayerMovementController::SwitchMovementState(PlayerMovementState newMovementState) {
    if (newMovementState == _currentMovementState) return;
    _currentMovementState = newMovementState;
    if (newMovementState == PlayerMovementState::Idle) _moveDirection = glm::vec3(0.0f);
    if (MovementSettingsSwitcher* switcher = _movementSettingsSwitcher.Get()) switcher->SwitchUnitsSettings(newMovementState);
}

void PlayerMovementController::OnLevelStart() {
    MovementSettingsSwitcher* switcher = _movementSettingsSwitcher.Get();
    if (MovementSettingsUnitRoot* root = switcher ? switcher->MovementSettingsUnitRoot() : nullptr) root->SetInitSettings();
}

// Goes idle first and reuses the start handler after it, so the hip's fixed springs are set after
// the units' idle settings and not before them.
void PlayerMovementController::OnLevelComplete() {
    SwitchMovementState(PlayerMovementState::Idle);
    OnLevelStart();
}

void PlayerMovementController::OnLevelFail() {
    // Going idle also clears the push direction. It comes before the death settings so that these
    // are the last applied to the hip.
    SwitchMovementState(PlayerMovementState::Idle);
    MovementSettingsSwitcher* switcher = _movementSettingsSwitcher.Get();
    if (MovementSettingsUnitRoot* root = switcher ? switcher->MovementSettingsUnitRoot() : nullptr) root->SetDeathSettings();
}

}  // namespace game
