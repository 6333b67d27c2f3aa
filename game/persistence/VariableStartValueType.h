#pragma once

#include <cstdint>

namespace game {

// What a variable's value is when its asset is enabled.
enum class VariableStartValueType : int32_t {
    Default = 0,      // 0 (false)
    Min = 1,
    Max = 2,
    Custom = 3,
    EditorValue = 4,  // the value as authored
};

}  // namespace game
