#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// The entity axis a capsule's length lies along.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// A capsule: a cylinder with half-ball ends, of the given radius and total height (end to end,
// at least twice the radius), along one of the entity's axes.
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, CapsuleDirection direction = CapsuleDirection::Y)
        : _radius(radius), _height(height), _direction(direction) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    float Volume(const glm::vec3& scale) const override;
    glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const override;

private:
    // Scaled radius and the half length of the straight part.
    float ScaledRadius(const glm::vec3& scale) const;
    float HalfSegment(const glm::vec3& scale) const;

    float _radius;
    float _height;
    CapsuleDirection _direction;
};

}  // namespace engine
