#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

// GPU copies of meshes, keyed by mesh id. A copy not drawn for a while is released, so meshes
// made at run time and dropped do not pile up.
class GlMeshCache {
public:
    struct Entry {
        GLuint VertexArray = 0;
        GLuint VertexBuffer = 0;
        GLuint IndexBuffer = 0;
        GLsizei IndexCount = 0;
        uint64_t LastUsedFrame = 0;
    };

    explicit GlMeshCache(const GlApi& gl) : _gl(gl) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Entry& Get(const Mesh& mesh, uint64_t frame);
    void ReleaseUnused(uint64_t frame);

    static constexpr uint64_t kUnusedFrames = 600;

private:
    void Release(Entry& entry);

    const GlApi& _gl;
    std::unordered_map<uint64_t, Entry> _entries;
};

}  // namespace engine
