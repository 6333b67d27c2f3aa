#include "game/ui/screens/ShopSkinScreen.h"

#include "engine/core/Entity.h"
#include "game/core/CameraController.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/screens/ConstantScreen.h"

namespace game {

void ShopSkinScreen::Construct(UIFacade& uiFacade, CameraController& cameraController) {
    _uiFacade = &uiFacade;
    _cameraController = &cameraController;
}

void ShopSkinScreen::Close() {
    if (!GetEntity().ActiveSelf()) return;
    BaseMenuScreen::Close();
    _cameraController->SetCameraActive(CameraType::MainMenu);
    StartSequence(BackToMenuSequence());
}

engine::Sequence ShopSkinScreen::BackToMenuSequence() {
    co_await engine::Wait(kBackToMenuSeconds);
    _uiFacade->OpenMainMenuScreen();
    if (ConstantScreen* bar = _uiFacade->GetConstantScreen()) {
        if (UIScale* blocks = bar->BlocksCounterUIScale()) blocks->Play();
        if (UIScale* settings = bar->SettingsListUIScale()) settings->Play();
    }
}

}  // namespace game
