/*
 * Offers its own entity to the camera controller on being enabled; Construct must come first, or
 * enabling does nothing.
 */
#include "game/core/camera/CameraFollowTarget.h"

#include "game/core/CameraController.h"

namespace game {

void CameraFollowTarget::Construct(CameraController& cameraController) { _cameraController = &cameraController; }

void CameraFollowTarget::OnEnabled() {
    if (!_cameraController) return;
    for (CameraType type : Types) _cameraController->SetCameraTarget(type, &GetEntity(), &GetEntity());
}

}  // namespace game
