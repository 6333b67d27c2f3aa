#pragma once

namespace game {

// Which arm a body part is, for the weapon its loss takes with it.
enum class BodyPartType {
    Other = 0,
    ArmLeft = 1,
    ArmRight = 2,
};

}  // namespace game
