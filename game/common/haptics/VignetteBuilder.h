#pragma once

namespace engine {
class Entity;
}

namespace game {

class Vignette;

// Makes the vignette's user-interface objects under a screen's entity: a "Vignette" entity that
// fills its parent and holds the Vignette, with the heal tint ("HealVignette", clear until it
// flashes) and the low-health tint ("LowHealthVignette", switched off) as children. Neither tint
// catches presses.
class VignetteBuilder {
public:
    static constexpr const char* kSprite = "Vignette";

    static Vignette& Build(engine::Entity& parent);
};

}  // namespace game
