#pragma once

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

class RenderSystem;

// A lens at its entity's pose. Of the enabled cameras the render system draws from the one with
// the highest Depth (the earliest enabled among equals) unless one is chosen explicitly.
class Camera : public Component {
public:
    ~Camera() override;

    ProjectionMode Projection = ProjectionMode::Perspective;
    float FieldOfView = 60.0f;  // vertical, degrees
    float OrthographicSize = 5.0f;  // half the view's height, world units
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    int Depth = 0;

    bool IsOrthographic() const { return Projection == ProjectionMode::Orthographic; }
    void SetOrthographic(bool orthographic) {
        Projection = orthographic ? ProjectionMode::Orthographic : ProjectionMode::Perspective;
    }
    CameraView BuildView(float aspect) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;
    RenderSystem* _renderSystem = nullptr;
};

}  // namespace engine
