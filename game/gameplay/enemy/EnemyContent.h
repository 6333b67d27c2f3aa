#pragma once

#include "engine/content/Templates.h"

namespace game {

// Registers the enemy templates, one per file of content/enemies that describes an enemy kind
// ("Enemies/Swordsman", "Enemies/DualSwordsman", "Enemies/Shooter", "Enemies/Bomber",
// "Enemies/Thrower", "Enemies/Boss", "Enemies/Dummy"), each tuned by the values a level gives it,
// and adds the enemies' difficulty factors to the game scene.
void RegisterEnemyContent(engine::Templates& templates);

}  // namespace game
