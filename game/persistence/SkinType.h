#pragma once

#include <cstdint>

namespace game {

enum class SkinType : int32_t {
    Weapon = 0,
    Skin = 1,  // a body form
};

}  // namespace game
