#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Entity;

// Position, rotation and scale of an entity relative to its parent, and the hierarchy itself.
// World values are derived from the parent chain and kept until this transform or one above it
// changes: the same arithmetic as deriving them on every read, done once.
class Transform {
public:
    explicit Transform(Entity& entity) : _entity(&entity) {}

    Entity& GetEntity() const { return *_entity; }

    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position) {
        _localPosition = position;
        Changed();
    }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation) {
        _localRotation = glm::normalize(rotation);
        Changed();
    }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) {
        _localScale = scale;
        Changed();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    // The product of the scales along the chain (no shear), as the game needs it.
    glm::vec3 LossyScale() const;

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    // Turns the forward axis (+Z) towards a world point.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* Parent() const { return _parent; }
    // Re-parents; with keepWorld the world position and rotation stay where they are.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    Transform* Child(size_t index) const { return _children.at(index); }
    Transform* Find(std::string_view name) const;
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

private:
    // Bits of _cached: which world values are kept.
    enum : uint8_t { kPositionCached = 1, kRotationCached = 2, kScaleCached = 4, kMatrixCached = 8 };

    // Drops the kept world values of this transform and everything under it.
    void Changed();

    Entity* _entity;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable uint8_t _cached = 0;
    mutable glm::vec3 _worldPosition{0.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldScale{1.0f};
    mutable glm::mat4 _worldMatrix{1.0f};
};

}  // namespace engine
