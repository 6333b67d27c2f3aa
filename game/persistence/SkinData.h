#pragma once

#include "game/persistence/SkinType.h"

#include <string>

namespace game {

// The definition of one skin, authored in the shop's content (not saved).
struct SkinData {
    // Unique within its type.
    int ID = 0;
    game::SkinType SkinType = game::SkinType::Weapon;
    std::string Name{};
    double Price = 0.0;
    // Key of the picture shown in shops.
    std::string Icon{};
    // Percent of the way to this skin one completed level goes while it is the next skin the
    // level-complete screen's progression works towards; 0: the progression never gives it.
    int ProgressPerLevel = 0;
};

}  // namespace game
