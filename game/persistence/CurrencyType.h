#pragma once

#include <cstdint>

namespace game {

enum class CurrencyType : int32_t {
    Soft = 0,  // coins
    Hard = 1,  // blocks
    IAP = 2,   // never stored: the save manager's operations on it do nothing
};

}  // namespace game
