#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/purchase/InAppProductIds.h"

#include <string>
#include <vector>

namespace game {

// A buy button of one store product with its price. Once the product is owned the button is
// disabled and shows its purchased look; the coin pack and all skins also remove the ads, so they
// disable the remove-ads button of the same screen too.
class InAppButton : public engine::Component {
public:
    InAppProductIds inAppProductId = InAppProductIds::removeads;
    std::vector<engine::Ref<engine::Entity>> notPurchasedObjects;
    std::vector<engine::Ref<engine::Entity>> purchasedObjects;
    engine::Ref<engine::Text> costText;
    engine::Ref<InAppButton> removeAdsBtn;

    void SetButton(engine::Button& button) { _button = button; }

    void OnCreated() override;
    void OnStart() override;

    std::string ProductId() const { return ToString(inAppProductId); }
    void UpdateUI();
    void DisableBtn();
    void ButtonPress();

private:
    engine::Sequence ShowPriceWhenKnown();
    void ShowObjects(bool purchased);

    engine::Ref<engine::Button> _button;
};

}  // namespace game
