#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ConfigurableJoint.h"

namespace game {

// A weapon body an enemy holds in a hand by a joint. Destroying the weapon lets go of it: the
// joint goes and the weapon falls away as a loose physical body.
class EnemyWeapon : public engine::Component {
public:
    engine::ConfigurableJoint* Joint() const { return _joint.Get(); }
    void SetJoint(engine::ConfigurableJoint& joint) { _joint = joint; }
    bool IsHeld() const { return _joint.IsAlive(); }

    virtual void Destroy();

    void OnCreated() override;

private:
    engine::Ref<engine::ConfigurableJoint> _joint;
};

}  // namespace game
