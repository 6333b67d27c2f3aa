#pragma once

#include "engine/core/Component.h"

namespace game {

// A spinning saw blade in the level. Its damage per second is authored data that nothing reads
// yet: the blade hurts through the physics of its contacts alone.
class Saw : public engine::Component {
public:
    static constexpr float kDefaultDamagePerSec = 25.0f;

    float DamagePerSec = kDefaultDamagePerSec;
};

}  // namespace game
