#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <string_view>

namespace engine {
class RigidBody;
}

namespace game {

// A build-time tool on a body's root: connects every CopyLimb below it to its body's parent limb
// and to the bone of the same name in the animated copy. Builders call Setup() once the limbs
// and the copy stand; nothing calls it during play.
class SetupPhysicalBody : public engine::Component {
public:
    engine::Transform* AnimatedBody() const { return _animatedBody ? &_animatedBody->GetTransform() : nullptr; }
    void SetAnimatedBody(engine::Transform& animatedBody) { _animatedBody = &animatedBody.GetEntity(); }

    void Setup();

    // The nearest rigid body on this transform or above it; null when there is none.
    static engine::RigidBody* FindRigidbodyInParent(engine::Transform* transform);
    // The first transform below `transform` (itself excluded) with the name, depth first.
    static engine::Transform* FindInChild(engine::Transform& transform, std::string_view name);

private:
    engine::Ref<engine::Entity> _animatedBody;
};

}  // namespace game
