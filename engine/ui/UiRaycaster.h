#pragma once

#include "engine/core/Component.h"

namespace engine {

// Lets the canvas on the same entity take presses while this component is enabled. A screen
// switches it off to ignore touches (during its closing animation, say) while it is still drawn.
class UiRaycaster : public Component {};

}  // namespace engine
