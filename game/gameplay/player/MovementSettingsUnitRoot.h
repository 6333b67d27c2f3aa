#pragma once

#include "game/gameplay/player/MovementSettingsUnitBase.h"

namespace game {

// The hip's unit: besides mass and gravity it sets the springs of the hip's joint, which holds the
// whole character upright and at its depth. Level start and completion give it fixed springs;
// failure lets it go limp and knocks it over, away from the camera.
class MovementSettingsUnitRoot : public MovementSettingsUnitBase {
public:
    static constexpr float kInitAngularXDrive = 500.0f;
    static constexpr float kInitAngularYZDrive = 2000.0f;
    static constexpr float kInitZDrive = 500.0f;
    static constexpr float kDeathImpulse = 200.0f;  // newton seconds along world +Z

    void SetMoveSettings(bool isDisableGravity) override;
    void SetIdleSettings() override;
    void SetInitSettings();
    void SetDeathSettings();

    // Replaces only the position springs of the joint's angular drives.
    static void SetJointDrive(engine::ConfigurableJoint& configurableJoint, float angularXDrive, float angularYZDrive);

private:
    static void SetZDriveSpring(engine::ConfigurableJoint& configurableJoint, float spring);
};

}  // namespace game
