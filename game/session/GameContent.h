#pragma once

#include "engine/content/Templates.h"

namespace game {

// Registers every scene and template of the game by key.
void RegisterGameContent(engine::Templates& templates);

}  // namespace game
