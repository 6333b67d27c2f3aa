#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/services/purchase/sdk/IStorePresenter.h"
#include "game/ui/framework/BaseMenuScreen.h"

#include <functional>

namespace game {

// The store's own confirmation of a purchase in a window: the product, its price, Buy or Cancel.
// It answers the store once, whichever way the player goes.
class StoreConfirmDialog : public BaseMenuScreen, public IStorePresenter {
public:
    void SetTexts(engine::Text& product, engine::Text& price);

    void OnCreated() override;
    void OnDestroyed() override;

    void ConfirmPurchase(const StoreProduct& product, std::function<void(bool buy)> answer) override;
    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool buy, bool close = true);

    engine::Ref<engine::Text> _product;
    engine::Ref<engine::Text> _price;
    std::function<void(bool)> _answer;
};

}  // namespace game
