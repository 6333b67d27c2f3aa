#pragma once

#include "game/gameplay/enemy/EnemyType.h"

namespace game {

// An enemy kind of its own for level content, with no behaviour beyond the shared one.
class EnemySpecial : public EnemyType {
public:
    void Attack() override {}
    void OnDeath() override {}
};

}  // namespace game
