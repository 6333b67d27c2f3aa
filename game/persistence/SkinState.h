#pragma once

#include <cstdint>

namespace game {

enum class SkinState : int32_t {
    Lock = 0,
    Unlock = 1,  // owned, not in use
    Use = 2,     // owned and in use; one per skin type
};

}  // namespace game
