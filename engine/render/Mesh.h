#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
};

// An indexed triangle mesh in model space. Triangles are wound so that cross(b - a, c - a) points
// out of the surface; the renderer culls the other side. Each mesh gets an id of its own, which
// backends use to cache their copy of it.
class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    uint64_t Id() const { return _id; }
    glm::vec3 BoundsMin() const { return _boundsMin; }
    glm::vec3 BoundsMax() const { return _boundsMax; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    uint64_t _id;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

}  // namespace engine
