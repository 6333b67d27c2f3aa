#pragma once

namespace engine {

class Collider;
class RigidBody;

// What one Bullet collision object stands for, kept in its user pointer: a rigid body with the
// solid colliders that make its shape, or one collider of its own (static, or a trigger).
struct CollisionObjectInfo {
    RigidBody* Body = nullptr;  // the body this object is, or the body a trigger moves with
    Collider* Own = nullptr;    // the collider this object is, when it is a single collider
    int Layer = 0;
    bool Trigger = false;
    bool DynamicBody = false;  // a body the simulation moves (neither kinematic nor static)
};

}  // namespace engine
