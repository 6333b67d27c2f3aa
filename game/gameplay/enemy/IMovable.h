#pragma once

namespace game {

// A way for an enemy's body to move: called by the enemy's behaviour when it decides to move.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void Move() = 0;
};

}  // namespace game
