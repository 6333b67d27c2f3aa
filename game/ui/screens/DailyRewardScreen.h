#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

// The daily reward's screen. Its feature fills it; for now it opens with its title and closes with its button.
class DailyRewardScreen : public BaseMenuScreen {};

}  // namespace game
