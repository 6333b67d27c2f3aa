#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace game {

// Marks a body the gameplay camera keeps in view (the hero, each living enemy): put on the body's
// hip. The framed box reaches Above and Below the hip and Side to either side, in world units;
// while InFrame says no (a dead enemy), the camera lets the body go.
class FramingTarget : public engine::Component {
public:
    float Above = 1.0f;
    float Below = 1.0f;
    float Side = 0.4f;
    std::function<bool()> InFrame;

    void OnEnabled() override;
    void OnDisabled() override;

    bool Counts() const { return !InFrame || InFrame(); }
    // The corners of the framed box, appended.
    void AddPoints(std::vector<glm::vec3>& points) const;

    // The enabled targets of the world that count, in the order they were enabled.
    static std::vector<const FramingTarget*> Live(const engine::World& world);
};

}  // namespace game
