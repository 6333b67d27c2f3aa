#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/player/BaseMovementSettings.h"

namespace game {

// One limb's part in the character's movement states: while moving the limb flies (no gravity
// by default) with its moving mass; at rest it falls again with the mass it was built with.
class MovementSettingsUnitBase : public engine::Component {
public:
    const BaseMovementSettings& Settings() const { return _baseMovementSettings; }
    // The moving values; the idle ones are recorded from the limb by Init.
    void SetMovingSettings(float mass, float angularXDrive, float angularYZDrive);

    engine::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    engine::ConfigurableJoint* ConfigurableJoint() const { return _configurableJoint.Get(); }

    // Takes the limb's own body and joint when unset and records its current mass and angular
    // drive springs as the idle values, so the idle state restores the body as built.
    void Init();
    virtual void SetMoveSettings(bool isDisableGravity);
    virtual void SetIdleSettings();

    void OnCreated() override { Init(); }

protected:
    BaseMovementSettings _baseMovementSettings;

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::ConfigurableJoint> _configurableJoint;
};

}  // namespace game
