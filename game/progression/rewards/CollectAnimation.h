#pragma once

#include "game/persistence/CurrencyType.h"

#include <glm/glm.hpp>

namespace game {

// Coins or blocks flying from a point of the screen (in pixels) to their counter, when the game's
// currency animator draws such flights; without one the counters just change.
template <typename Animator>
void AnimateCollected(Animator* animator, const glm::vec2& fromPixel, double amount, CurrencyType currencyType) {
    if constexpr (requires { animator->AnimateCollected(fromPixel, amount, currencyType); }) {
        if (animator && amount > 0.0) animator->AnimateCollected(fromPixel, amount, currencyType);
    }
}

}  // namespace game
