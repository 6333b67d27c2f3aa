#pragma once

#include "engine/content/Templates.h"
#include "engine/core/World.h"

namespace game {

// Starts a run: the project context, then the start scene, whose initializer loads the game scene
// on the first frame.
class GameBootstrap {
public:
    static constexpr const char* kStartSceneKey = "Scenes/Start";

    static void Start(engine::World& world, const engine::Templates& templates);
};

}  // namespace game
