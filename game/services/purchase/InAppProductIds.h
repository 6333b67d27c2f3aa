#pragma once

#include <optional>
#include <string>

namespace game {

// The store's product ids, which are also the products' preference keys.
enum class InAppProductIds { removeads = 0, dailycoins = 1, allskins = 2 };

const char* ToString(InAppProductIds id);
// The product of exactly that name, or nothing.
std::optional<InAppProductIds> ParseInAppProductId(const std::string& name);

}  // namespace game
