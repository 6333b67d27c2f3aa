#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/services/purchase/InAppProductIds.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class UIFacade;

// The offer to remove the ads, raised by the ad manager between interstitials. It never opens once
// its product is owned, and closes itself when the product is bought.
class NoADSPopup : public BaseMenuScreen {
public:
    InAppProductIds inAppProductId = InAppProductIds::removeads;

    void Construct(UIFacade& uiFacade) { _uiFacade = &uiFacade; }
    void SetButtons(engine::Button& buttonClose, engine::Button& buttonGet);

    void OnCreated() override;
    void OnDestroyed() override;

    void Show();
    void Hide();
    void Reset() override;
    void ButtonPress();

private:
    void OnPurchaseComplete();
    void SetButtonsInteractable(bool interactable);
    bool IsOwned() const;

    UIFacade* _uiFacade = nullptr;
    engine::Ref<engine::Button> _buttonClose;
    engine::Ref<engine::Button> _buttonGet;
};

}  // namespace game
