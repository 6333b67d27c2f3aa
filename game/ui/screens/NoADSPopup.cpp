/*
 * Opens and closes the offer in response to two events, one asking for it and one reporting a
 * purchase. Ownership is asked of the purchase service each time, not stored here.
 */
#include "game/ui/screens/NoADSPopup.h"

#include "engine/ui/Button.h"
#include "game/base/EventManager.h"
#include "game/services/crosspromo/CrossPromoController.h"
#include "game/services/purchase/InAppPurchaseService.h"
#include "game/services/purchase/PurchaseController.h"
#include "game/ui/UIFacade.h"

namespace game {

void NoADSPopup::SetButtons(engine::Button& buttonClose, engine::Button& buttonGet) {
    _buttonClose = buttonClose;
    _buttonGet = buttonGet;
}

void NoADSPopup::OnCreated() {
    BaseMenuScreen::OnCreated();
    EventManager::Subscribe(EventName::ShowNoAdPopup, this, &NoADSPopup::Show);
    EventManager::Subscribe(EventName::PurchaseComplete, this, &NoADSPopup::OnPurchaseComplete);
}

// Each Subscribe needs its matching Unsubscribe, or the event would still call a destroyed popup.
void NoADSPopup::OnDestroyed() {
    EventManager::Unsubscribe(EventName::ShowNoAdPopup, this, &NoADSPopup::Show);
    EventManager::Unsubscribe(EventName::PurchaseComplete, this, &NoADSPopup::OnPurchaseComplete);
}

bool NoADSPopup::IsOwned() const { return InAppPurchaseService::IsOwned(inAppProductId); }

// The event does not say what was bought, so another product's purchase leaves the offer open.
void NoADSPopup::OnPurchaseComplete() {
    if (IsOwned()) Hide();
}

void NoADSPopup::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {_buttonClose, _buttonGet}) {
        if (button) button->Interactable = interactable;
    }
}

void NoADSPopup::Show() {
    if (IsOwned()) return;
    if (CrossPromoController* promo = _uiFacade ? _uiFacade->GetCrossPromoController() : nullptr) promo->Hide();
    SetButtonsInteractable(true);
    Open();
}

// Buttons go dead before closing starts, so a press during the closing does nothing; Show enables
// them again.
void NoADSPopup::Hide() {
    SetButtonsInteractable(false);
    Close();
}

void NoADSPopup::Reset() {
    SetButtonsInteractable(false);
    Close(true);
}

// Starts the purchase without closing; that waits for the purchase event.
void NoADSPopup::ButtonPress() {
    if (PurchaseController* controller = PurchaseController::Instance()) controller->YourProductBuy(ToString(inAppProductId));
}

}  // namespace game
