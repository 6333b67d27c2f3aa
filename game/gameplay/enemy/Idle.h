#pragma once

#include "game/gameplay/enemy/IMovable.h"

namespace game {

// Stays where it stands: the body keeps its idle pose.
class Idle : public IMovable {
public:
    void Move() override {}
};

}  // namespace game
