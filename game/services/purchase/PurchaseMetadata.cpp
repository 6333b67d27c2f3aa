#include "game/services/purchase/PurchaseMetadata.h"

#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// A JSON object inside a string field of another.
std::optional<nlohmann::json> NestedObject(const nlohmann::json& outer, const char* field) {
    const auto text = outer.find(field);
    if (text == outer.end() || !text->is_string()) return std::nullopt;
    nlohmann::json inner;
    std::string error;
    if (!engine::ParseJsonSafe(text->get<std::string>(), inner, error) || !inner.is_object()) return std::nullopt;
    return inner;
}

// A field as text whatever its JSON type; empty when absent.
std::string TextOf(const nlohmann::json& object, const char* field) {
    const auto value = object.find(field);
    if (value == object.end() || value->is_null()) return "";
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return std::to_string(value->get<int64_t>());
    if (value->is_number()) return std::to_string(value->get<double>());
    return "";
}

std::optional<PurchaseMetadata> ParseAndroid(const nlohmann::json& receipt, PurchaseMetadata metadata) {
    const std::optional<nlohmann::json> details = NestedObject(receipt, "Payload");
    if (!details) return std::nullopt;
    engine::Log::Info("gpDetails: received");
    const std::optional<nlohmann::json> purchase = NestedObject(*details, "json");
    const std::optional<nlohmann::json> sku = NestedObject(*details, "skuDetails");
    if (!purchase || !sku) return std::nullopt;
    engine::Log::Info("skuDetails: {} {} {}", TextOf(*sku, "productId"), TextOf(*sku, "price_amount_micros"),
                      TextOf(*sku, "price_currency_code"));
    metadata.Platform = PurchasePlatform::ANDROID;
    metadata.Signature = TextOf(*details, "signature");
    metadata.PurchaseTime = TextOf(*purchase, "purchaseTime");
    metadata.OrderId = TextOf(*purchase, "orderId");
    metadata.PurchaseToken = TextOf(*purchase, "purchaseToken");
    metadata.DeveloperPayload = TextOf(*purchase, "developerPayload");
    metadata.PriceMicros = TextOf(*sku, "price_amount_micros");
    return metadata;
}

}  // namespace

std::optional<PurchaseMetadata> ParseReceipt(const std::string& receiptText, const StoreProduct& product) {
    nlohmann::json receipt;
    std::string error;
    if (!engine::ParseJsonSafe(receiptText, receipt, error) || !receipt.is_object()) return std::nullopt;
    PurchaseMetadata metadata;
    metadata.Type = product.Type;
    metadata.ProductId = product.Id;
    metadata.CurrencyCode = product.IsoCurrencyCode;
    metadata.UnitPrice = product.LocalizedPrice;
    const std::string store = TextOf(receipt, "Store");
    if (store == "GooglePlay") return ParseAndroid(receipt, metadata);
    if (store != "AppleAppStore") return std::nullopt;
    metadata.Platform = PurchasePlatform::IOS;
    metadata.TransactionId = TextOf(receipt, "TransactionID");
    metadata.Receipt = TextOf(receipt, "Payload");
    if (metadata.TransactionId.empty() || metadata.Receipt.empty()) return std::nullopt;
    return metadata;
}

}  // namespace game
