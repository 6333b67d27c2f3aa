#pragma once

#include "engine/content/Templates.h"
#include "engine/core/World.h"

namespace game {

// Creates the long-lived services of the whole run from their templates and binds them, in order,
// into the project context. All are made in one batch: injected after every binding exists, then
// created in binding order (the save manager reads the save file in its creation step).
class ProjectInstaller {
public:
    static void Install(engine::World& world, const engine::Templates& templates);
};

}  // namespace game
