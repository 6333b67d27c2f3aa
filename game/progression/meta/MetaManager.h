#pragma once

#include "engine/core/Component.h"

namespace game {

// The meta rooms: furniture building and idle income.
class MetaManager : public engine::Component {};

}  // namespace game
