#pragma once

#include "engine/content/Templates.h"

namespace game {

// Binds the game scene's services into the scene context, in order. Runs inside the scene's
// build batch, so every object of the scene is injected after all bindings exist.
class GameSceneInstaller {
public:
    static constexpr const char* kGameStateManagerTemplate = "Services/GameStateManager";

    static void Install(engine::Scene& scene, const engine::Templates& templates);
};

}  // namespace game
