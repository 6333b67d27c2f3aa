#pragma once

#include <array>
#include <string_view>

namespace game {

// The catalogue PurchaseConfig is expected to match: the same price on both platforms.
struct ProductItem {
    double priceIos;
    double priceAndroid;
    std::string_view productId;
};

struct ProductsConstants {
    static constexpr std::array<ProductItem, 3> products{{
        {2.99, 2.99, "removeads"},
        {1.99, 1.99, "dailycoins"},
        {3.99, 3.99, "allskins"},
    }};
};

}  // namespace game
