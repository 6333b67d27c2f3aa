#include "game/services/purchase/PurchaseConfig.h"

#include "engine/log/Log.h"
#include "game/services/core/SettingsReader.h"

namespace game {

namespace {

bool IsPrice(const nlohmann::json& entry, const char* field) {
    const auto value = entry.find(field);
    return value != entry.end() && value->is_number() && value->get<double>() > 0.0 && value->get<double>() < 1e6;
}

}  // namespace

const PurchaseItem* PurchaseConfig::Find(const std::string& productId) const {
    for (const PurchaseItem& item : _products) {
        if (item.ProductId() == productId) return &item;
    }
    return nullptr;
}

std::optional<PurchaseConfig> PurchaseConfig::Load(const std::filesystem::path& contentRoot) {
    const std::filesystem::path file = contentRoot / (std::string(SETTING_RESOURCES_PATH) + ".json");
    nlohmann::json json;
    if (!ReadSettingsFile(file, json)) return std::nullopt;
    const auto products = json.is_object() ? json.find("products") : json.end();
    if (!json.is_object() || products == json.end() || !products->is_array()) {
        engine::Log::Error("[Vexaro SDK] PurchaseConfig.json: products must be a list");
        return std::nullopt;
    }
    std::vector<PurchaseItem> items;
    for (size_t i = 0; i < products->size(); ++i) {
        const nlohmann::json& entry = (*products)[i];
        StoreProductType type = StoreProductType::Consumable;
        const bool valid = entry.is_object() && entry.value("productId", nlohmann::json()).is_string() &&
                           entry.value("productType", nlohmann::json()).is_string() &&
                           ParseStoreProductType(entry["productType"].get<std::string>(), type) &&
                           IsPrice(entry, "priceIos") && IsPrice(entry, "priceAndroid");
        if (!valid) {
            engine::Log::Error("[Vexaro SDK] PurchaseConfig.json: products[{}] needs a productId, a productType "
                               "(Consumable, NonConsumable or Subscription) and two prices above 0; it is not sold", i);
            continue;
        }
        items.emplace_back(entry["productId"].get<std::string>(), type, entry["priceIos"].get<double>(),
                           entry["priceAndroid"].get<double>());
    }
    return PurchaseConfig(std::move(items));
}

}  // namespace game
