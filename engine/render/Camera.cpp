/*
 * Registers the camera with the world's render system when it is enabled and copies its pose and
 * lens settings into a CameraView on request.
 */
#include "engine/render/Camera.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera::~Camera() {
    // This class never assigns _renderSystem itself; null means there is nothing to unregister
    // from.
    if (_renderSystem) _renderSystem->Unregister(*this);
}

// The view is a copy, so later changes to the camera or its entity do not reach it. Lens values
// are passed on as they are; CameraView::ProjectionMatrix limits them.
CameraView Camera::BuildView(float aspect) const {
    CameraView view;
    view.Position = GetTransform().Position();
    view.Rotation = GetTransform().Rotation();
    view.Projection = Projection;
    view.FieldOfView = FieldOfView;
    view.OrthographicSize = OrthographicSize;
    view.NearClip = NearClip;
    view.FarClip = FarClip;
    view.Aspect = aspect;
    return view;
}

void Camera::OnEnabled() {
    if (auto* system = GetWorld().FindSystem<RenderSystem>()) system->Register(*this);
}

void Camera::OnDisabled() {
    if (_renderSystem) _renderSystem->Unregister(*this);
}

}  // namespace engine
