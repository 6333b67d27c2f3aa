/*
 * Sizes the collision sphere from one scaled radius, so the Bullet shape, the volume and the
 * closest point agree.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr float kMinRadius = 1e-3f;

}  // namespace

void SphereCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
    // The floor keeps the radius above zero: radius 0.5 with scale (1, 3, 2) gives 1.5, radius 0
    // gives 0.001.
    return std::max(kMinRadius, std::abs(_radius) * std::max({scale.x, scale.y, scale.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const glm::vec3& scale) const {
    const float radius = ScaledRadius(scale);
    return 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
}

glm::vec3 SphereCollider::ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const {
    const float radius = ScaledRadius(scale);
    const float distance = glm::length(local);
    // A point inside is its own answer. The division is reached only when distance exceeds the
    // positive radius, so it is never by zero.
    return distance <= radius ? local : local * (radius / distance);
}

}  // namespace engine
