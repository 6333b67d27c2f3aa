#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// What the progress bar shows for a level: a plain level or one of the special kinds. Display
// information only; it changes nothing in play.
enum class LevelType : int32_t {
    Default = 0,
    WithChest = 1,
    Archer = 2,
    Bomber = 3,
    BOOS_LEVEL = 4,
    Swordman = 5,
};

inline constexpr int kLevelTypeCount = 6;

std::string_view ToString(LevelType levelType);
// The name as written in level files ("Archer"); nothing for an unknown name.
std::optional<LevelType> ParseLevelType(std::string_view name);

}  // namespace game
