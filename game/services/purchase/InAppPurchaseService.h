#pragma once

#include "engine/core/Component.h"

namespace game {

// Sells and restores the store products.
class InAppPurchaseService : public engine::Component {};

}  // namespace game
