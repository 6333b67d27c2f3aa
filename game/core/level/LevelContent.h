#pragma once

#include "engine/content/Templates.h"

namespace game {

// Registers the level sequence's service template, which reads the sequence from content.
void RegisterLevelContent(engine::Templates& templates);

}  // namespace game
