/*
 * Converts between LevelType values and their names through one table indexed by the enum's
 * number, so the names must stay in enum order.
 */
#include "game/core/level/LevelType.h"

#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, kLevelTypeCount> kNames = {"Default", "WithChest", "Archer",
                                                                   "Bomber",  "BOOS_LEVEL", "Swordman"};

}  // namespace

std::string_view ToString(LevelType levelType) {
    const auto index = static_cast<size_t>(levelType);
    // A negative value becomes a huge index in the cast, so it also falls outside the table and
    // gives "Unknown".
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::optional<LevelType> ParseLevelType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<LevelType>(i);
    }
    return std::nullopt;
}

}  // namespace game
