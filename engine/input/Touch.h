#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Canceled };

// One step of one pointer (a finger, or the mouse while its button is held), in window pixels:
// origin at the top left, y growing downwards. The id tells simultaneous fingers apart.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{0.0f};
};

}  // namespace engine
