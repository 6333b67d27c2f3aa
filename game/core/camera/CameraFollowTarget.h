#pragma once

#include "engine/core/Component.h"
#include "game/core/CameraType.h"

#include <vector>

namespace game {

class CameraController;

// Put on the entity the cameras should follow and look at (the hero's body): when enabled it gives
// itself as both targets to the cameras of the listed types.
class CameraFollowTarget : public engine::Component {
public:
    std::vector<CameraType> Types{CameraType::MainMenu, CameraType::Gameplay, CameraType::Shop,
                                  CameraType::LevelComplete, CameraType::LevelFail};

    void Construct(CameraController& cameraController);
    void OnEnabled() override;

private:
    CameraController* _cameraController = nullptr;
};

}  // namespace game
