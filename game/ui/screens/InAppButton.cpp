/*
 * Keeps a store button in step with a purchase flag held in the preferences under the product's
 * id. The look is set on creation and again on the purchase event, while a sequence started in
 * OnStart fills in the price. A press only hands the product id to the purchase controller and
 * leaves the look as it is.
 */
#include "game/ui/screens/InAppButton.h"

#include "engine/core/Entity.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/services/purchase/PurchaseController.h"
#include "game/services/vexaro/VexaroContext.h"

#include <fmt/format.h>

namespace game {

namespace {

// Null without a context; UpdateUI then shows the product as not purchased.
engine::Preferences* Prefs() {
    VexaroContext* context = VexaroContext::Current();
    return context ? &context->Preferences() : nullptr;
}

}  // namespace

void InAppButton::OnCreated() {
    UpdateUI();
    EventManager::Subscribe(EventName::PurchaseComplete, this, &InAppButton::UpdateUI);
}

void InAppButton::OnStart() { StartSequence(ShowPriceWhenKnown()); }

// Polls once a frame, since the controller or its config may not be there yet. A product absent
// from the config leaves the cost text unchanged.
engine::Sequence InAppButton::ShowPriceWhenKnown() {
    while (!PurchaseController::Instance() || !PurchaseController::Instance()->GetPurchaseConfig()) co_await engine::NextFrame();
    const PurchaseItem* item = PurchaseController::Instance()->GetPurchaseConfig()->Find(ProductId());
    if (item && costText) costText->Value = fmt::format("{}US$", item->Price());
}

void InAppButton::UpdateUI() {
    engine::Preferences* prefs = Prefs();
    if (prefs && prefs->GetInt(ProductId()) != 0) {
        if (inAppProductId != InAppProductIds::removeads && removeAdsBtn) {
            // The flag is written as well as the button disabled, because that button's own
            // UpdateUI reads the flag and would otherwise enable it again.
            prefs->SetInt(removeAdsBtn->ProductId(), 1);
            removeAdsBtn->DisableBtn();
        }
        DisableBtn();
        return;
    }
    if (_button) _button->Interactable = true;
    ShowObjects(false);
}

void InAppButton::DisableBtn() {
    if (_button) _button->Interactable = false;
    ShowObjects(true);
}

void InAppButton::ShowObjects(bool purchased) {
    for (const auto& shown : notPurchasedObjects) {
        if (shown) shown->SetActive(!purchased);
    }
    for (const auto& shown : purchasedObjects) {
        if (shown) shown->SetActive(purchased);
    }
}

void InAppButton::ButtonPress() {
    if (PurchaseController* controller = PurchaseController::Instance()) controller->YourProductBuy(ProductId());
}

}  // namespace game
