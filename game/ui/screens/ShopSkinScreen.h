#pragma once

#include "engine/sequence/Sequence.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class CameraController;
class ShopDataController;
class ShopNavigationController;
class UIFacade;

// The skin shop. Opening it refreshes the items and the page on view; closing it dresses the
// character in the equipped skins again (ending any try-on), turns the camera back to the main menu
// and, a moment later, reopens the menu and pops the currency bar's counters back in.
class ShopSkinScreen : public BaseMenuScreen {
public:
    // Scaled seconds between the shop closing and the main menu opening.
    static constexpr double kBackToMenuSeconds = 0.3;

    void Construct(UIFacade& uiFacade, CameraController& cameraController);
    void SetParts(ShopDataController& shopDataController, ShopNavigationController& shopNavigationController);

    void Open() override;
    void OpenForced() override;
    using BaseMenuScreen::Close;
    void Close() override;
    void Reset() override {}

    ShopDataController* GetShopDataController() const { return _shopDataController.Get(); }
    ShopNavigationController* GetShopNavigationController() const { return _shopNavigationController.Get(); }

private:
    engine::Sequence BackToMenuSequence();
    void Refresh();

    UIFacade* _uiFacade = nullptr;
    CameraController* _cameraController = nullptr;
    engine::Ref<ShopDataController> _shopDataController;
    engine::Ref<ShopNavigationController> _shopNavigationController;
};

}  // namespace game
