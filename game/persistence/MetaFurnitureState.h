/*
 * Build states saved by number, so existing values must keep their meaning; loading accepts 0 up
 * to PremiumBuilding.
 */
#pragma once

#include <cstdint>

namespace game {

enum class MetaFurnitureState : int32_t {
    NotBuilt = 0,
    BaseBuilding = 1,
    PremiumBuilding = 2,
};

}  // namespace game
