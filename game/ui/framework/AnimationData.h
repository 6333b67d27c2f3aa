#pragma once

#include "engine/ui/UiEvent.h"

namespace game {

// One step of a screen's open or close animation: wait Delay scaled seconds, then run Action
// (typically the plays of the screen's fades and scales).
struct AnimationData {
    engine::UiEvent Action;
    float Delay = 0.0f;
};

}  // namespace game
