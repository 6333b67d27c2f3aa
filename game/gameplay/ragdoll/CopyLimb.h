#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/physics/ConfigurableJoint.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

// Makes a limb follow the matching bone of an animated copy of its body: every physics step the
// limb's joint is told to drive towards the bone's local rotation, measured from the pose the limb
// started in. The joint's angular drives decide how hard it follows.
class CopyLimb : public engine::Component {
public:
    engine::Transform* TargetLimb() const { return _targetLimb ? &_targetLimb->GetTransform() : nullptr; }
    void SetTargetLimb(engine::Transform* target) { _targetLimb = target ? &target->GetEntity() : nullptr; }
    engine::ConfigurableJoint* ConfigurableJoint() const { return _configurableJoint.Get(); }
    void SetConfigurableJoint(engine::ConfigurableJoint* joint) { _configurableJoint = joint; }
    glm::quat StartRotation() const { return _startRotation; }

    void OnCreated() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::Entity> _targetLimb;
    engine::Ref<engine::ConfigurableJoint> _configurableJoint;
    glm::quat _targetInitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
