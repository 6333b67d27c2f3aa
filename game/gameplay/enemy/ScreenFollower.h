#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <glm/glm.hpp>

namespace game {

// Keeps a user-interface element over a point of the world: every frame its pivot goes where the
// active camera sees the target (plus a world offset), moved by a pixel offset on screen.
class ScreenFollower : public engine::Component {
public:
    void SetTarget(engine::Transform& target, const glm::vec3& worldOffset);
    engine::Transform* Target() const { return _target ? &_target->GetTransform() : nullptr; }
    // Window pixels, y down.
    glm::vec2 PixelOffset{0.0f};

    void OnFrame() override;

private:
    engine::Ref<engine::Entity> _target;
    glm::vec3 _worldOffset{0.0f};
};

}  // namespace game
