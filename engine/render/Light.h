#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

class RenderSystem;

// A directional light: it shines along its entity's forward (+Z) axis. The scene is lit by the
// brightest enabled light; the ambient light is a render setting.
class Light : public Component {
public:
    ~Light() override;

    glm::vec3 Colour{1.0f, 0.96f, 0.9f};
    float Intensity = 1.0f;
    bool CastShadows = true;
    float ShadowStrength = 0.6f;  // 0: no darkening, 1: shadowed areas get ambient light only

    glm::vec3 Direction() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;
    RenderSystem* _renderSystem = nullptr;
};

}  // namespace engine
