#pragma once

#include "game/persistence/CurrencyType.h"

#include <string>

namespace game {

// One prize of the chest mini-game: a currency amount, its picture and the title shown under the
// opened chest (a translation key).
struct ChestRewardData {
    std::string Icon;  // sprite key
    std::string Title;
    double Amount = 0.0;
    game::CurrencyType CurrencyType = game::CurrencyType::Soft;
};

}  // namespace game
