#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

// The offer to remove the advertisements. Its feature fills it; for now it opens with its title and closes with its button.
class NoADSPopup : public BaseMenuScreen {};

}  // namespace game
