#pragma once

#include "game/persistence/CurrencyType.h"

namespace game {

// One balance. Copied, never shared: the save manager replaces the entry on each change.
struct CurrencyData {
    CurrencyData() = default;
    CurrencyData(game::CurrencyType currencyType, double amount) : CurrencyType(currencyType), Amount(amount) {}

    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
    // May be fractional and, after an unchecked spend, negative.
    double Amount = 0.0;

    friend bool operator==(const CurrencyData&, const CurrencyData&) = default;
};

}  // namespace game
