/*
 * Uploads a mesh to the GPU the first time it is asked for and hands back the same vertex array
 * after that. Get stamps the entry with the current frame, and ReleaseUnused deletes entries whose
 * stamp has grown too old. Both must be given the same rising frame counter, and the GL context
 * must be current for every call, including destruction.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>

namespace engine {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : _entries) Release(entry);
}

const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh, uint64_t frame) {
    // The id is the whole key: a mesh whose vertices change under the same id keeps its first
    // upload.
    auto [found, inserted] = _entries.try_emplace(mesh.Id());
    Entry& entry = found->second;
    entry.LastUsedFrame = frame;
    if (!inserted) return entry;
    _gl.GenVertexArrays(1, &entry.VertexArray);
    _gl.GenBuffers(1, &entry.VertexBuffer);
    _gl.GenBuffers(1, &entry.IndexBuffer);
    // The vertex array has to be bound first, because it records the index buffer binding and the
    // attribute pointers set below.
    _gl.BindVertexArray(entry.VertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, entry.VertexBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                   mesh.Vertices().data(), GL_STATIC_DRAW);
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.IndexBuffer);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(uint32_t)),
                   mesh.Indices().data(), GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, Position)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, Normal)));
    // Unbinding keeps later buffer calls from altering this mesh's vertex array. It also means the
    // caller must bind the entry's vertex array after Get, not before.
    _gl.BindVertexArray(0);
    entry.IndexCount = static_cast<GLsizei>(mesh.Indices().size());
    return entry;
}

void GlMeshCache::ReleaseUnused(uint64_t frame) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // An entry last used in frame 400 survives frame 1000, where the difference is exactly
        // 600, and goes in frame 1001. The subtraction is unsigned, so frame must not be smaller
        // than any stored stamp.
        if (frame - it->second.LastUsedFrame > kUnusedFrames) {
            Release(it->second);
            // erase returns the next iterator; the erased one cannot be advanced.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Release(Entry& entry) {
    _gl.DeleteVertexArrays(1, &entry.VertexArray);
    _gl.DeleteBuffers(1, &entry.VertexBuffer);
    _gl.DeleteBuffers(1, &entry.IndexBuffer);
}

}  // namespace engine
