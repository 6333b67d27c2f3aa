/*
 * Swaps a limb's gravity and mass between a moving and an idle set of values. The drive springs
 * are only stored here; applying them is left to overrides.
 */
#include "game/gameplay/player/MovementSettingsUnitBase.h"

namespace game {

void MovementSettingsUnitBase::SetMovingSettings(float mass, float angularXDrive, float angularYZDrive) {
    _baseMovementSettings.MovingMass = mass;
    _baseMovementSettings.MovingAngularXDrive = angularXDrive;
    _baseMovementSettings.MovingAngularYZDrive = angularYZDrive;
}

void MovementSettingsUnitBase::Init() {
    if (!_rigidbody) _rigidbody = GetComponent<engine::RigidBody>();
    if (!_configurableJoint) _configurableJoint = GetComponent<engine::ConfigurableJoint>();
    // Records whatever mass the body has now, so Init must not run in the moving state: a limb
    // built with mass 2 and moving with 0.3 would then keep 0.3 as its idle mass.
    if (_rigidbody) _baseMovementSettings.IdleMass = _rigidbody->Mass();
    if (_configurableJoint) {
        _baseMovementSettings.IdleAngularXDrive = _configurableJoint->AngularXDrive().PositionSpring;
        _baseMovementSettings.IdleAngularYZDrive = _configurableJoint->AngularYZDrive().PositionSpring;
    }
}

void MovementSettingsUnitBase::SetMoveSettings(bool isDisableGravity) {
    if (!_rigidbody) return;
    _rigidbody->SetUseGravity(!isDisableGravity);
    _rigidbody->SetMass(_baseMovementSettings.MovingMass);
}

void MovementSettingsUnitBase::SetIdleSettings() {
    if (!_rigidbody) return;
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetMass(_baseMovementSettings.IdleMass);
}

}  // namespace game
