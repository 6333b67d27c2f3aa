#pragma once

#include "game/services/purchase/sdk/StoreTypes.h"

namespace game {

// What the store tells the game; every call arrives on the main thread on a later frame.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& transactionId,
                                  PurchaseFailureReason reason) = 0;
    // Complete tells the store the goods are granted and kept; Pending leaves the transaction to be
    // delivered again.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) = 0;
};

}  // namespace game
