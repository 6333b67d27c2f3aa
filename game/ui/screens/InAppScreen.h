#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

// The in-app store's screen. Its feature fills it; for now it opens with its title and closes with its button.
class InAppScreen : public BaseMenuScreen {};

}  // namespace game
