#pragma once

#include "engine/core/Component.h"

namespace game {

// Flies collected currency icons to their counters.
class CurrencyAnimator : public engine::Component {};

}  // namespace game
