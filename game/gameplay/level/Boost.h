#pragma once

#include "engine/core/Component.h"

namespace game {

// An authored boost offer (its level, multiplier and price) placed in a level as a marker for
// tools; nothing in the game reads it yet.
class Boost : public engine::Component {
public:
    int Level = 1;
    float Multiplier = 1.0f;
    float Price = 300.0f;
};

}  // namespace game
