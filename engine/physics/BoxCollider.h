#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size (full edge lengths, entity local space) around its centre.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : _size(size) {}

    glm::vec3 Size() const { return _size; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
    float Volume(const glm::vec3& scale) const override;
    glm::vec3 ClosestLocalPoint(const glm::vec3& local, const glm::vec3& scale) const override;

private:
    glm::vec3 _size;
};

}  // namespace engine
