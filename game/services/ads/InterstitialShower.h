#pragma once

#include "engine/core/Component.h"

namespace game {

// Decides during play when an interstitial advertisement is due.
class InterstitialShower : public engine::Component {};

}  // namespace game
