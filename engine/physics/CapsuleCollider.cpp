/*
 * Derives a capsule's Bullet shape, volume and nearest point from two scaled measures: the radius,
 * and half the straight part between the centres of the ball ends. The three overrides take both
 * from ScaledRadius and HalfSegment, so they describe the same solid. The setters store a
 * non-negative size or a direction, then have the shape rebuilt through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace engine {

namespace {

constexpr float kMinRadius = 1e-3f;

glm::vec3 AxisVector(CapsuleDirection direction) {
    glm::vec3 axis(0.0f);
    axis[int(direction)] = 1.0f;
    return axis;
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

float CapsuleCollider::ScaledRadius(const glm::vec3& scale) const {
    const int axis = int(_direction);
    // The ends must stay round, so the larger of the two cross scales wins. With Y as the axis
    // (1), the indices are 2 and 0, that is Z and X.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    return std::max(kMinRadius, std::abs(_radius) * across);
}

float CapsuleCollider::HalfSegment(const glm::vec3& scale) const {
    const float height = std::abs(_height) * scale[int(_direction)];
    // A height below twice the radius leaves a plain ball. At scale 1 and radius 0.5, height 2
    // gives 0.5 and height 0.8 gives 0.
    return std::max(0.0f, height * 0.5f - ScaledRadius(scale));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    const float radius = ScaledRadius(scale);
    // Bullet's capsule height runs between the ball centres, not end to end.
    const float straight = 2.0f * HalfSegment(scale);
    switch (_direction) {
        case CapsuleDirection::X: return std::make_unique<btCapsuleShapeX>(radius, straight);
        case CapsuleDirection::Z: return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case CapsuleDirection::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, straight);
}

float CapsuleCollider::Volume(const glm::vec3& scale) const {
    const float radius = ScaledRadius(scale);
    const float pi = glm::pi<float>();
    return pi * radius * radius * 2.0f * HalfSegment(scale) + 4.0f / 3.0f * pi * radius * radius * radius;
}

glm::vec3 CapsuleCollider::ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const {
    const glm::vec3 axis = AxisVector(_direction);
    const float half = HalfSegment(scale);
    const glm::vec3 onSegment = axis * std::clamp(glm::dot(local, axis), -half, half);
    const glm::vec3 away = local - onSegment;
    const float distance = glm::length(away);
    const float radius = ScaledRadius(scale);
    // The division is only reached when distance exceeds the radius, which is at least kMinRadius,
    // so it cannot divide by zero.
    return distance <= radius ? local : onSegment + away * (radius / distance);
}

}  // namespace engine
