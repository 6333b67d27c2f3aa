/*
 * Stores a mesh's vertices and indices, takes the next id from a file-wide counter and computes
 * its bounding box once.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
uint64_t gNextMeshId = 1;
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _id(gNextMeshId++) {
    assert(_indices.size() % 3 == 0 && "a mesh is made of whole triangles");
    if (_vertices.empty()) return;
    // Starting from a real vertex keeps the origin out of the box.
    _boundsMin = _boundsMax = _vertices.front().Position;
    for (const MeshVertex& vertex : _vertices) {
        _boundsMin = glm::min(_boundsMin, vertex.Position);
        _boundsMax = glm::max(_boundsMax, vertex.Position);
    }
}

}  // namespace engine
