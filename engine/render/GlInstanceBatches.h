#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/RenderFrame.h"

#include <array>
#include <vector>

namespace engine {

// Groups a frame's mesh draws by mesh, so each group is one instanced draw call: the software
// renderer and phone drivers both pay per call far more than per instance. The per-instance data
// (model matrix, normal matrix, colour) is uploaded once per frame for every pass.
class GlInstanceBatches {
public:
    enum class Group { Opaque, Transparent, ShadowCasters };
    struct Batch {
        const Mesh* MeshData = nullptr;
        GLsizei First = 0;
        GLsizei Count = 0;
    };

    // Attribute locations: model matrix 2-5, normal matrix 6-8, colour 9.
    static constexpr GLuint kModelLocation = 2;
    static constexpr GLuint kNormalLocation = 6;
    static constexpr GLuint kColourLocation = 9;

    explicit GlInstanceBatches(const GlApi& gl);
    ~GlInstanceBatches();
    GlInstanceBatches(const GlInstanceBatches&) = delete;
    GlInstanceBatches& operator=(const GlInstanceBatches&) = delete;

    void Build(const std::vector<MeshDraw>& draws, bool withShadowCasters);
    const std::vector<Batch>& Batches(Group group) const { return _batches[static_cast<size_t>(group)]; }
    // Points the instance attributes of the bound vertex array at the batch's instances.
    void Bind(const Batch& batch) const;

private:
    struct Instance {
        float Model[16];
        float Normal[9];
        float Colour[4];
    };

    void AddGroup(Group group, const std::vector<MeshDraw>& draws, std::vector<size_t>& picked);

    const GlApi& _gl;
    GLuint _buffer = 0;
    std::vector<Instance> _instances;
    std::array<std::vector<Batch>, 3> _batches;
    std::vector<size_t> _picked;
};

}  // namespace engine
