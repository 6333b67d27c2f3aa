#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Whether a pose read back from the transform hierarchy differs from the one physics last wrote
// by more than the rounding of that round trip, i.e. whether code moved the entity.
inline bool PositionMoved(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    const float tolerance = 1e-5f * std::max({1.0f, std::abs(a.x), std::abs(a.y), std::abs(a.z)});
    return d.x > tolerance || d.y > tolerance || d.z > tolerance;
}

inline bool RotationMoved(const glm::quat& a, glm::quat b) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    const float d = std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z), std::abs(a.w - b.w)});
    return d > 1e-5f;
}

}  // namespace engine
