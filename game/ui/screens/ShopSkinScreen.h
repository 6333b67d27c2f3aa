#pragma once

#include "engine/sequence/Sequence.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class CameraController;
class UIFacade;

// The skin shop. Closing it turns the camera back to the main menu and, a moment later, reopens the
// menu and pops the currency bar's counters back in.
class ShopSkinScreen : public BaseMenuScreen {
public:
    // Scaled seconds between the shop closing and the main menu opening.
    static constexpr double kBackToMenuSeconds = 0.3;

    void Construct(UIFacade& uiFacade, CameraController& cameraController);

    using BaseMenuScreen::Close;
    void Close() override;

private:
    engine::Sequence BackToMenuSequence();

    UIFacade* _uiFacade = nullptr;
    CameraController* _cameraController = nullptr;
};

}  // namespace game
