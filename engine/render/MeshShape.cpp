/*
 * Describes shapes as a kind plus sizes and turns them into a mesh and a local matrix. The
 * factories fill only the fields their kind uses. ResolveMesh picks a shared mesh and LocalMatrix
 * stretches, turns and moves it to the asked-for size, so the two must agree on each mesh's base
 * dimensions.
 */
#include "engine/render/MeshShape.h"

#include "engine/render/PrimitiveMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {

// Turns the Y axis of the generated capsule or cylinder onto the asked-for axis.
glm::mat4 AxisRotation(ShapeAxis axis) {
    switch (axis) {
        // A turn of -90 degrees about Z takes +Y to +X; below, +90 degrees about X takes +Y to +Z.
        case ShapeAxis::X: return glm::rotate(glm::mat4(1.0f), -glm::half_pi<float>(), glm::vec3(0, 0, 1));
        case ShapeAxis::Z: return glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0));
        case ShapeAxis::Y: break;
    }
    return glm::mat4(1.0f);
}

float Positive(float value) { return std::max(value, 0.0f); }

}  // namespace

MeshShape MeshShape::Box(glm::vec3 size) {
    MeshShape shape;
    shape.Kind = PrimitiveShape::Box;
    shape.Size = size;
    return shape;
}

MeshShape MeshShape::Sphere(float radius) {
    MeshShape shape;
    shape.Kind = PrimitiveShape::Sphere;
    shape.Radius = radius;
    return shape;
}

MeshShape MeshShape::Capsule(float radius, float height, ShapeAxis axis) {
    MeshShape shape;
    shape.Kind = PrimitiveShape::Capsule;
    shape.Radius = radius;
    shape.Height = height;
    shape.Axis = axis;
    return shape;
}

MeshShape MeshShape::Cylinder(float radius, float height, ShapeAxis axis) {
    MeshShape shape = Capsule(radius, height, axis);
    shape.Kind = PrimitiveShape::Cylinder;
    return shape;
}

MeshShape MeshShape::Plane(glm::vec2 size) {
    MeshShape shape;
    shape.Kind = PrimitiveShape::Plane;
    // Y gets a scale of 1, not 0, so the matrix does not flatten that axis; a 4 by 6 plane scales
    // by (4, 1, 6).
    shape.Size = {size.x, 1.0f, size.y};
    return shape;
}

MeshShape MeshShape::FromMesh(std::shared_ptr<const Mesh> mesh) {
    MeshShape shape;
    shape.Kind = PrimitiveShape::Custom;
    shape.CustomMesh = std::move(mesh);
    return shape;
}

std::shared_ptr<const Mesh> MeshShape::ResolveMesh() const {
    switch (Kind) {
        case PrimitiveShape::Box: return PrimitiveMeshes::Box();
        case PrimitiveShape::Sphere: return PrimitiveMeshes::Sphere();
        case PrimitiveShape::Cylinder: return PrimitiveMeshes::Cylinder();
        case PrimitiveShape::Plane: return PrimitiveMeshes::Plane();
        case PrimitiveShape::Capsule: {
            const float diameter = 2.0f * Radius;
            // The mesh depends only on length over diameter: radius 0.25 and height 2 ask for
            // ratio 4, which LocalMatrix then scales by 0.5. A radius near zero would divide by
            // zero, so it falls back to 1.
            return PrimitiveMeshes::Capsule(diameter > 1e-6f ? Height / diameter : 1.0f);
        }
        case PrimitiveShape::Custom: return CustomMesh;
    }
    return nullptr;
}

glm::mat4 MeshShape::LocalMatrix() const {
    const glm::mat4 offset = glm::translate(glm::mat4(1.0f), Center);
    switch (Kind) {
        case PrimitiveShape::Box:
        // Negative sizes become 0, since a negative scale would mirror the mesh and reverse its
        // winding.
        case PrimitiveShape::Plane: return glm::scale(offset, glm::max(Size, glm::vec3(0.0f)));
        case PrimitiveShape::Sphere: return glm::scale(offset, glm::vec3(2.0f * Positive(Radius)));
        case PrimitiveShape::Capsule: {
            // The cached capsule has diameter 1 and its own length; scale it uniformly.
            const float diameter = 2.0f * Positive(Radius);
            return glm::scale(offset * AxisRotation(Axis), glm::vec3(diameter));
        }
        case PrimitiveShape::Cylinder: {
            const float diameter = 2.0f * Positive(Radius);
            // The scale applies first, while the cylinder still stands along Y, so Height
            // stretches its length whichever axis it is then turned to.
            return glm::scale(offset * AxisRotation(Axis), glm::vec3(diameter, Positive(Height), diameter));
        }
        // A custom mesh keeps its own dimensions and is only moved by Center.
        case PrimitiveShape::Custom: break;
    }
    return offset;
}

}  // namespace engine
