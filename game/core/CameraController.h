#pragma once

#include "engine/core/Component.h"
#include "game/core/CameraType.h"

namespace game {

// Switches the virtual cameras that follow each game state.
class CameraController : public engine::Component {
public:
    void SetCameraActive(CameraType cameraType) { _activeCamera = cameraType; }
    CameraType ActiveCamera() const { return _activeCamera; }

private:
    CameraType _activeCamera = CameraType::MainMenu;
};

}  // namespace game
