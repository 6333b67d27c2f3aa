#pragma once

#include "engine/content/Templates.h"

namespace game {

// Registers the characters' templates: the player's character ("Player/Hero") and a plain
// humanoid that stands idle ("Characters/Humanoid"); and the joystick of the game scene.
void RegisterPlayerContent(engine::Templates& templates);

}  // namespace game
