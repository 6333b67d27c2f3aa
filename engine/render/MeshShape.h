#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Custom };
enum class ShapeAxis { X, Y, Z };

// What a renderer draws, in the entity's local space: a primitive with its sizes in world units
// (before the entity's scale), or a mesh of its own. Capsules and cylinders lie along Axis;
// a capsule's Height is its whole length, end caps included.
struct MeshShape {
    PrimitiveShape Kind = PrimitiveShape::Box;
    glm::vec3 Size{1.0f};  // box extents; plane: x and z
    float Radius = 0.5f;  // sphere, capsule, cylinder
    float Height = 1.0f;  // capsule, cylinder
    ShapeAxis Axis = ShapeAxis::Y;
    glm::vec3 Center{0.0f};
    std::shared_ptr<const Mesh> CustomMesh;

    static MeshShape Box(glm::vec3 size);
    static MeshShape Sphere(float radius);
    static MeshShape Capsule(float radius, float height, ShapeAxis axis = ShapeAxis::Y);
    static MeshShape Cylinder(float radius, float height, ShapeAxis axis = ShapeAxis::Y);
    static MeshShape Plane(glm::vec2 size);
    static MeshShape FromMesh(std::shared_ptr<const Mesh> mesh);

    // The mesh to draw (shared, generated once per primitive) and how it is placed in local space.
    std::shared_ptr<const Mesh> ResolveMesh() const;
    glm::mat4 LocalMatrix() const;
};

}  // namespace engine
