#pragma once

#include <glm/glm.hpp>

namespace engine {

// One pointer (a finger or the mouse) going down, moving or coming up, in window pixels (origin at
// the top left, y down). The id tells simultaneous fingers apart.
struct UiPointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase = Phase::Down;
    int id = 0;
    glm::vec2 position{0.0f};
};

}  // namespace engine
