#pragma once

#include "game/services/purchase/sdk/StoreTypes.h"

#include <optional>
#include <string>

namespace game {

enum class PurchasePlatform { ANDROID = 0, IOS = 1 };

// One transaction as its receipt describes it, for verification and the revenue reports. Its
// receipt, signature and token are never logged.
struct PurchaseMetadata {
    StoreProductType Type = StoreProductType::Consumable;
    std::string ProductId;
    PurchasePlatform Platform = PurchasePlatform::ANDROID;
    std::string CurrencyCode;
    double UnitPrice = 0.0;
    std::string OrderId;
    std::string TransactionId;
    std::string Receipt;
    std::string DeveloperPayload;
    std::string Signature;
    std::string PurchaseToken;
    std::string PriceMicros;
    std::string PurchaseTime;
};

// Reads a store receipt in either platform's shape ({"Store","TransactionID","Payload"}); nothing
// when it is not one (all text is parsed with the depth limit).
std::optional<PurchaseMetadata> ParseReceipt(const std::string& receipt, const StoreProduct& product);

}  // namespace game
