#pragma once

#include "game/services/purchase/sdk/IStoreListener.h"
#include "game/services/purchase/sdk/IStorePresenter.h"
#include "game/services/purchase/sdk/StoreTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// The purchasing service of the platform's store. A transaction paid for stays with the store and
// is delivered to the listener until the game answers it complete, at every start if need be.
class IStoreSdk {
public:
    virtual ~IStoreSdk() = default;

    // Starts the store for the products; the listener hears OnInitialized or OnInitializeFailed,
    // then every transaction not yet finished.
    virtual void Initialize(std::vector<StoreProductDefinition> products, IStoreListener& listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The listener goes away: nothing more is delivered to it.
    virtual void RemoveListener(const IStoreListener& listener) = 0;
    // The products as the store sells them, or nothing before initialisation or for an unknown id.
    virtual const StoreProduct* Product(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Delivers every finished non-consumable again, marked redelivered, then answers.
    virtual void RestoreTransactions(std::function<void(bool success)> answer) = 0;
    virtual void SetPresenter(IStorePresenter* presenter) = 0;
};

}  // namespace game
