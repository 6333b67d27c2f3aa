/*
 * Gives the store's enum values their fixed names and reads a product type back from its name.
 * Parsing compares against the names ToString returns, so the two directions cannot disagree on
 * spelling. The switches have no default, which lets a compiler warn when a new enumerator has no
 * name.
 */
#include "game/services/purchase/sdk/StoreTypes.h"

namespace game {

const char* ToString(StoreProductType type) {
    switch (type) {
        case StoreProductType::Consumable: return "Consumable";
        case StoreProductType::NonConsumable: return "NonConsumable";
        case StoreProductType::Subscription: return "Subscription";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

bool ParseStoreProductType(const std::string& text, StoreProductType& out) {
    // A new product type must join this list as well as the switch above, or its name will not
    // parse. On false, out keeps its old value.
    for (auto type : {StoreProductType::Consumable, StoreProductType::NonConsumable, StoreProductType::Subscription}) {
        if (text == ToString(type)) {
            out = type;
            return true;
        }
    }
    return false;
}

const char* ToString(StoreInitializationFailure reason) {
    switch (reason) {
        case StoreInitializationFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreInitializationFailure::NoProductsAvailable: return "NoProductsAvailable";
        case StoreInitializationFailure::AppNotKnown: return "AppNotKnown";
    }
    return "?";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "?";
}

}  // namespace game
