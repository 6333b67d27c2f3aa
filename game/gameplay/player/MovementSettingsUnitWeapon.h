#pragma once

#include "game/gameplay/player/MovementSettingsUnitBase.h"

namespace game {

// The weapon's unit; it behaves as any limb's. The weapon's drag is not switched by state: its
// speed is bounded by the drag its body was built with.
class MovementSettingsUnitWeapon : public MovementSettingsUnitBase {};

}  // namespace game
