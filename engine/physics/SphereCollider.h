#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball of the given radius around its centre; the largest axis of the entity's scale scales it.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    float Volume(const glm::vec3& scale) const override;
    glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const override;

private:
    float ScaledRadius(const glm::vec3& scale) const;

    float _radius;
};

}  // namespace engine
