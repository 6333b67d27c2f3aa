#pragma once

#include "game/services/purchase/sdk/StoreTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One product of the catalogue, with its prices in US dollars.
class PurchaseItem {
public:
    PurchaseItem(std::string productId, StoreProductType productType, double priceIos, double priceAndroid)
        : _priceIos(priceIos), _priceAndroid(priceAndroid), _productId(std::move(productId)), _productType(productType) {}

    // The Android price, which the desktop shares.
    double Price() const { return _priceAndroid; }
    double PriceIos() const { return _priceIos; }
    const std::string& ProductId() const { return _productId; }
    StoreProductType ProductType() const { return _productType; }

private:
    double _priceIos;
    double _priceAndroid;
    std::string _productId;
    StoreProductType _productType;
};

// The products the game sells, from content/Vexaro/PurchaseConfig.json.
class PurchaseConfig {
public:
    static constexpr const char* SETTING_RESOURCES_PATH = "Vexaro/PurchaseConfig";

    explicit PurchaseConfig(std::vector<PurchaseItem> products = {}) : _products(std::move(products)) {}

    const std::vector<PurchaseItem>& Products() const { return _products; }
    const PurchaseItem* Find(const std::string& productId) const;

    // Nothing when the file is missing or unreadable (logged); entries that are not products are
    // logged and left out.
    static std::optional<PurchaseConfig> Load(const std::filesystem::path& contentRoot);

private:
    std::vector<PurchaseItem> _products;
};

}  // namespace game
