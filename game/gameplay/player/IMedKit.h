#pragma once

#include <glm/glm.hpp>

namespace game {

// A med kit as the character's pick-up trigger sees it: it flies to a point as it is taken, and
// heals by its health count. The level's med kit component implements it.
class IMedKit {
public:
    virtual ~IMedKit() = default;
    virtual void Apply(const glm::vec3& point) = 0;
    virtual int HealthCount() const = 0;
};

}  // namespace game
