#pragma once

#include "game/gameplay/enemy/EnemyType.h"

namespace game {

// An enemy that never fights back: a training dummy that only stands and takes the blows.
class EnemyNeutral : public EnemyType {
public:
    void Attack() override {}
    void OnDeath() override {}
};

}  // namespace game
