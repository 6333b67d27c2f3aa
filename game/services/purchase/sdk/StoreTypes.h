#pragma once

#include <string>

namespace game {

// The store's kinds of product.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

const char* ToString(StoreProductType type);
// "Consumable", "NonConsumable" or "Subscription"; false for anything else.
bool ParseStoreProductType(const std::string& text, StoreProductType& out);

// Why the store could not start.
enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

const char* ToString(StoreInitializationFailure reason);

// Why one purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* ToString(PurchaseFailureReason reason);

// A product the game asks the store for.
struct StoreProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
};

// A product as the store sells it: its localized price and currency.
struct StoreProduct {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    double LocalizedPrice = 0.0;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

// A paid transaction the store delivers, until the game answers it finished. The receipt is the
// platform's JSON text; it is never logged.
struct StoreTransaction {
    std::string Id;
    std::string ProductId;
    std::string Receipt;
    // Delivered again without a purchase request of this run (a restore, or one left unfinished).
    bool Redelivered = false;
};

// The game's answer to a delivered transaction.
enum class PurchaseProcessingResult { Complete, Pending };

}  // namespace game
