/*
 * Turns a size and an entity scale into a Bullet box, a volume and a nearest point.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// Bullet cannot collide a box with no thickness.
constexpr float kMinHalfExtent = 1e-3f;

}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = glm::abs(size);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
    // Bullet takes half extents: a size of (2, 0, 4) at scale 1 gives (1, 0.001, 2). The abs is
    // repeated because the constructor stores its size as given.
    return std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(_size) * scale * 0.5f, glm::vec3(kMinHalfExtent))));
}

float BoxCollider::Volume(const glm::vec3& scale) const {
    // The minimum thickness is not applied here, so a flat box has volume 0.
    const glm::vec3 size = glm::abs(_size) * scale;
    return size.x * size.y * size.z;
}

glm::vec3 BoxCollider::ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const {
    const glm::vec3 half = glm::abs(_size) * scale * 0.5f;
    return glm::clamp(local, -half, half);
}

}  // namespace engine
