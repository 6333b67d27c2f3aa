/*
 * Extends the limb's movement states with the joint that holds the root: moving and idle also set
 * its angular springs, and two further states set them for the start and for death. Mass and
 * gravity stay with the base class.
 */
#include "game/gameplay/player/MovementSettingsUnitRoot.h"

namespace game {

void MovementSettingsUnitRoot::SetJointDrive(engine::ConfigurableJoint& configurableJoint, float angularXDrive,
                                             float angularYZDrive) {
    // Each drive is read, changed and written back so that its values other than the spring are
    // kept.
    engine::JointDrive x = configurableJoint.AngularXDrive();
    engine::JointDrive yz = configurableJoint.AngularYZDrive();
    x.PositionSpring = angularXDrive;
    yz.PositionSpring = angularYZDrive;
    configurableJoint.SetAngularXDrive(x);
    configurableJoint.SetAngularYZDrive(yz);
}

void MovementSettingsUnitRoot::SetZDriveSpring(engine::ConfigurableJoint& configurableJoint, float spring) {
    engine::JointDrive z = configurableJoint.ZDrive();
    z.PositionSpring = spring;
    configurableJoint.SetZDrive(z);
}

void MovementSettingsUnitRoot::SetMoveSettings(bool isDisableGravity) {
    MovementSettingsUnitBase::SetMoveSettings(isDisableGravity);
    if (engine::ConfigurableJoint* joint = ConfigurableJoint()) {
        SetJointDrive(*joint, _baseMovementSettings.MovingAngularXDrive, _baseMovementSettings.MovingAngularYZDrive);
    }
}

void MovementSettingsUnitRoot::SetIdleSettings() {
    MovementSettingsUnitBase::SetIdleSettings();
    if (engine::ConfigurableJoint* joint = ConfigurableJoint()) {
        SetJointDrive(*joint, _baseMovementSettings.IdleAngularXDrive, _baseMovementSettings.IdleAngularYZDrive);
    }
}

// Overwrites the springs that the base Init records, so Init has to come first or these become the
// idle values.
void MovementSettingsUnitRoot::SetInitSettings() {
    engine::ConfigurableJoint* joint = ConfigurableJoint();
    if (!joint) return;
    SetJointDrive(*joint, kInitAngularXDrive, kInitAngularYZDrive);
    SetZDriveSpring(*joint, kInitZDrive);
}

// With the springs at 0 the drives no longer pull the root to its target. A later move or idle
// switch restores the angular springs but not the Z spring, which only SetInitSettings sets again.
void MovementSettingsUnitRoot::SetDeathSettings() {
    if (engine::ConfigurableJoint* joint = ConfigurableJoint()) {
        SetJointDrive(*joint, 0.0f, 0.0f);
        SetZDriveSpring(*joint, 0.0f);
    }
    if (engine::RigidBody* body = Rigidbody()) body->AddForce({0.0f, 0.0f, kDeathImpulse}, engine::ForceMode::Impulse);
}

}  // namespace game
