#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a subtree of the user interface. Alpha multiplies with the groups above; a group
// that is not interactable makes every button below it not interactable; a group that does not block
// raycasts lets presses through everything below it. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

}  // namespace engine
