#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

// The influencer reward's popup. Its feature fills it; for now it opens with its title and closes with its button.
class InfluenceRewardPopup : public BaseMenuScreen {};

}  // namespace game
