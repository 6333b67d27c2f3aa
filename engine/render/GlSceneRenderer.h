#pragma once

#include "engine/render/GlApi.h"
#include "engine/render/GlInstanceBatches.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderFrame.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// Draws the 3D part of a frame into the bound framebuffer: the sky, the meshes lit by the
// directional light and the ambient light with soft (filtered) shadow mapping, then particles.
// Meshes are drawn instanced, one call per mesh and pass.
class GlSceneRenderer {
public:
    explicit GlSceneRenderer(const GlApi& gl);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    bool Initialize();
    // Leaves the framebuffer given bound; sizes in pixels.
    void Render(const RenderFrame& frame, GLuint framebuffer, uint64_t frameNumber);

    // The light's view-projection used for the last shadow pass.
    const glm::mat4& ShadowMatrix() const { return _shadowMatrix; }

private:
    void DrawSky(const RenderFrame& frame);
    bool ShadowsWanted(const RenderFrame& frame) const;
    void EnsureShadowMap(int size);
    glm::mat4 FitShadow(const RenderFrame& frame, float& texelWorldSize) const;
    void RenderShadows(const RenderFrame& frame, uint64_t frameNumber);
    void DrawMeshes(const RenderFrame& frame, GlInstanceBatches::Group group, bool shadowed, float texelWorldSize,
                    uint64_t frameNumber);
    void DrawBatches(GlInstanceBatches::Group group, uint64_t frameNumber);
    void DrawBlobShadows(const RenderFrame& frame);
    void DrawParticles(const RenderFrame& frame);
    void UploadInstances(const RenderFrame& frame, ParticleRenderMode mode);

    const GlApi& _gl;
    GlMeshCache _meshes;
    GlInstanceBatches _batches;
    GlProgram _sky;
    GlProgram _lit;
    GlProgram _litUnshadowed;  // with no shadow map (low quality, or shadows off)
    GlProgram _depth;
    GlProgram _billboard;
    GlProgram _cubeParticle;
    GLuint _emptyVertexArray = 0;
    GLuint _shadowFramebuffer = 0;
    GLuint _shadowTexture = 0;
    int _shadowSize = 0;
    glm::mat4 _shadowMatrix{1.0f};
    GLuint _billboardVertexArray = 0;
    GLuint _billboardCorners = 0;
    GLuint _cubeVertexArray = 0;
    GLuint _cubeVertices = 0;
    GLuint _cubeIndices = 0;
    GLsizei _cubeIndexCount = 0;
    GLuint _instanceBuffer = 0;
    std::vector<float> _instances;
    GLsizei _instanceCount = 0;
};

}  // namespace engine
