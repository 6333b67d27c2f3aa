#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct KeyEvent {
    int32_t KeyCode = 0;  // SDL key code
    std::string Name;  // "Escape", "F1", "A", ...
    bool Down = true;
    bool Repeat = false;
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
};

}  // namespace engine
