#pragma once

#include "engine/core/Scene.h"

namespace game {

// Places the on-screen joystick that steers the player's weapon in the game scene, hands it to the
// screens' facade (which switches it with the screens) and lets the play area's presses reach it.
// Made with the game scene, after its screens.
class PlayerJoystick {
public:
    static constexpr const char* kEntityName = "Joystick";
    // Pixels of drag for a full deflection.
    static constexpr float kRadiusPixels = 90.0f;

    static void Build(engine::Scene& scene);
};

}  // namespace game
