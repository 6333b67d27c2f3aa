#pragma once

#include "engine/core/Component.h"

namespace engine {

class RenderSystem;

// A soft dark disc on the ground under its entity, cast along the light: the shadow the low render
// quality draws in place of the shadow map. It shrinks and fades as the entity rises from the
// ground (the render settings' ground height).
class BlobShadow : public Component {
public:
    float Radius = 0.6f;  // world units, when the entity stands on the ground

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;
    RenderSystem* _renderSystem = nullptr;
};

}  // namespace engine
