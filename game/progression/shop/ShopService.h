#pragma once

#include "engine/core/Component.h"

namespace game {

// The skin definitions: which weapons and body forms exist and which the shop offers.
class ShopService : public engine::Component {};

}  // namespace game
