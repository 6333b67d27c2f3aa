#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The generated meshes behind the primitive shapes, made once and shared. All are centred on the
// origin: a unit cube, a sphere of diameter 1, a cylinder of diameter 1 and height 1 along Y, a
// 1 x 1 plane facing +Y, and capsules of diameter 1 along Y. A capsule's ends must stay round
// whatever its length, so capsules are cached per height-to-diameter ratio (rounded to 1/20).
class PrimitiveMeshes {
public:
    static std::shared_ptr<const Mesh> Box();
    static std::shared_ptr<const Mesh> Sphere();
    static std::shared_ptr<const Mesh> Cylinder();
    static std::shared_ptr<const Mesh> Plane();
    // Total height over diameter; 1 or less gives a sphere-like capsule of height 1.
    static std::shared_ptr<const Mesh> Capsule(float heightOverDiameter);

    static constexpr int kSegments = 20;  // around the Y axis
    static constexpr int kHemisphereRings = 6;
};

}  // namespace engine
