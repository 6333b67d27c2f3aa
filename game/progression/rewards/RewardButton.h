#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class RewardButtonTimer;

// A rewarded button: the button a player presses for a video and the multiplier counting down on it.
class RewardButton : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<RewardButtonTimer> Timer;
};

}  // namespace game
