#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

struct MeshDraw {
    const Mesh* MeshData = nullptr;
    glm::mat4 Model{1.0f};
    glm::vec4 Colour{1.0f};
    bool CastShadows = true;
};

struct ParticleBatch {
    ParticleRenderMode Mode = ParticleRenderMode::Billboard;
    const std::vector<Particle>* Particles = nullptr;
};

// A blob shadow as drawn: a disc on the ground.
struct BlobShadowDraw {
    glm::vec3 Centre{0.0f};
    float Diameter = 1.0f;
    float Opacity = 0.5f;
};

struct DirectionalLightData {
    glm::vec3 Direction{0.0f, -1.0f, 0.0f};  // where the light travels, unit length
    glm::vec3 Colour{1.0f};
    float Intensity = 1.0f;
    bool CastShadows = true;
    float ShadowStrength = 0.6f;
};

// Everything one frame draws, gathered by the render system. Pointers stay valid only during
// IRenderBackend::Render.
struct RenderFrame {
    glm::ivec2 ViewportSize{0};  // drawable pixels
    float UiScale = 1.0f;  // drawable pixels per window pixel (the UI list is in window pixels)
    RenderSettings Settings;
    bool HasCamera = false;
    CameraView Camera;
    bool HasLight = false;
    DirectionalLightData Light;
    std::vector<MeshDraw> Meshes;
    std::vector<ParticleBatch> Particles;
    std::vector<BlobShadowDraw> Blobs;  // low quality's shadows
    const UiDrawList* Ui = nullptr;

    void Clear() {
        HasCamera = HasLight = false;
        Meshes.clear();
        Particles.clear();
        Blobs.clear();
        Ui = nullptr;
    }
};

}  // namespace engine
