#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class SkyMode { SolidColour, Gradient };

// How much the renderer spends per pixel. Low draws the same scene without the shadow map's pass
// and lookups: the blob shadows alone, soft discs under the bodies that carry one, for slow devices.
enum class RenderQuality { Low, High };

// The look of the environment: the sky behind the scene, the ambient light and the shadows.
// Owned by the render system; an environment sets it when it loads.
struct RenderSettings {
    SkyMode Sky = SkyMode::Gradient;
    glm::vec4 SkyColour{0.42f, 0.66f, 0.88f, 1.0f};  // the solid colour, or the top of the gradient
    glm::vec4 HorizonColour{0.86f, 0.91f, 0.96f, 1.0f};  // the bottom of the gradient
    glm::vec3 AmbientColour{0.46f, 0.48f, 0.54f};

    bool Shadows = true;
    int ShadowMapSize = 1024;  // texels per side
    float ShadowDistance = 25.0f;  // world units from the camera that get shadows
    float GroundHeight = 0.0f;  // world height of the ground blob shadows lie on
    RenderQuality Quality = RenderQuality::High;
};

}  // namespace engine
