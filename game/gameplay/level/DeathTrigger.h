#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a volume of the level (a pit, a drop) for tools and content checks; it has no behaviour.
class DeathTrigger : public engine::Component {};

}  // namespace game
