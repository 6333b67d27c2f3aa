#pragma once

#include <cstdint>

namespace game {

// What a reward record pays.
enum class GameRewardType : int32_t {
    Currency = 0,
    Skin = 1,
};

}  // namespace game
