#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

// The small "more games" card's canvas; the cross-promotion controller fills, shows and hides it.
class CrossPromoCard : public BaseMenuScreen {};

}  // namespace game
