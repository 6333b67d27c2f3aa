#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

// Spins its object about its own axes: eulerAngles x speed degrees per second.
class Rotate : public engine::Component {
public:
    Rotate(float speedValue, const glm::vec3& eulerAnglesValue) : speed(speedValue), eulerAngles(eulerAnglesValue) {}

    float speed = 1.0f;
    glm::vec3 eulerAngles{0.0f};

    void OnFrame() override;
};

}  // namespace game
