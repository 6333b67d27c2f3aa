#pragma once

namespace game {

enum class PlayerMovementState { Idle = 0, Move = 1 };

}  // namespace game
