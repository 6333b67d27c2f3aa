#pragma once

#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Collider;
class Entity;
class RigidBody;

// One point where two colliders touch, as the collider receiving the report sees it.
struct ContactPoint {
    glm::vec3 Point{0.0f};    // world position, midway between the two surfaces
    glm::vec3 Normal{0.0f};   // world direction from the other collider towards this one
    float Separation = 0.0f;  // world units; negative while the surfaces overlap
    float Impulse = 0.0f;     // normal impulse the solver applied here in the last step (N s)
};

// A contact between two colliders as one of them sees it, handed to OnContactBegin/Stay/End on the
// components of the collider's entity and of its rigid body's entity. Valid during the call only;
// copy what must be kept. On OnContactEnd the points are empty and the impulse is zero, and the
// other side may already be gone (its handles then read as empty).
struct Contact {
    Ref<Collider> ThisCollider;
    Ref<Collider> Other;
    Ref<Entity> OtherEntity;  // the other collider's entity
    Ref<RigidBody> OtherBody;  // the body the other collider moves with; empty for a static collider
    // Impulse the other side gave this collider's body in the last step, summed over the points.
    glm::vec3 Impulse{0.0f};
    // This body's velocity minus the other's at the start of the step (static sides count as still).
    glm::vec3 RelativeVelocity{0.0f};
    std::vector<ContactPoint> Points;

    float ImpulseMagnitude() const { return glm::length(Impulse); }
};

}  // namespace engine
