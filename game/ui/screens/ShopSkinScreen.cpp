/*
 * Refreshes the shop on both ways of opening and leads back to the main menu on closing. Construct
 * must run before Close, which uses the camera controller and facade unchecked.
 */
#include "game/ui/screens/ShopSkinScreen.h"

#include "engine/core/Entity.h"
#include "game/core/CameraController.h"
#include "game/progression/shop/ShopDataController.h"
#include "game/progression/shop/ShopNavigationController.h"
#include "game/ui/UIFacade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/screens/ConstantScreen.h"

namespace game {

void ShopSkinScreen::Construct(UIFacade& uiFacade, CameraController& cameraController) {
    _uiFacade = &uiFacade;
    _cameraController = &cameraController;
}

void ShopSkinScreen::SetParts(ShopDataController& shopDataController, ShopNavigationController& shopNavigationController) {
    _shopDataController = shopDataController;
    _shopNavigationController = shopNavigationController;
}

void ShopSkinScreen::Open() {
    BaseMenuScreen::Open();
    Refresh();
}

void ShopSkinScreen::OpenForced() {
    BaseMenuScreen::OpenForced();
    Refresh();
}

// Item data is updated before the navigation, which then works on refreshed items.
void ShopSkinScreen::Refresh() {
    if (ShopDataController* data = _shopDataController.Get()) data->UpdateShopUI();
    if (ShopNavigationController* navigation = _shopNavigationController.Get()) navigation->UpdateUI();
}

void ShopSkinScreen::Close() {
    // A repeated call on an inactive screen must not switch the camera or start another return to
    // the menu.
    if (!GetEntity().ActiveSelf()) return;
    if (ShopDataController* data = _shopDataController.Get()) data->UpdatePlayerSkins();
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
