#pragma once

#include "game/services/purchase/sdk/StoreTypes.h"

#include <functional>

namespace game {

// Shows the store's own confirmation of a purchase (product and price, Buy or Cancel) and answers
// with the player's choice. Without a presenter the store's settings decide.
class IStorePresenter {
public:
    virtual ~IStorePresenter() = default;

    virtual void ConfirmPurchase(const StoreProduct& product, std::function<void(bool buy)> answer) = 0;
};

}  // namespace game
