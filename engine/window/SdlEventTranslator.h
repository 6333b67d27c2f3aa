#pragma once

#include "engine/window/KeyEvent.h"
#include "engine/window/LifecycleEvent.h"
#include "engine/window/PointerEvent.h"

#include <SDL.h>

#include <glm/glm.hpp>

#include <optional>

namespace engine {

// Turns SDL's events into the engine's. Fingers and the mouse become one pointer stream: the
// mouse counts while its left button is held, and the mouse events SDL makes up from touches are
// dropped so a touch is not seen twice.
class SdlEventTranslator {
public:
    // windowSize: window pixels, to place fingers (SDL gives them as 0..1 of the window).
    std::optional<PointerEvent> Pointer(const SDL_Event& event, glm::vec2 windowSize);
    // When the window loses focus while the mouse is held, SDL may never report the release: this
    // gives that release at the last known point (nothing when the mouse is up).
    std::optional<PointerEvent> ReleaseMouse();
    static std::optional<KeyEvent> Key(const SDL_Event& event);
    static std::optional<LifecycleEvent> Lifecycle(const SDL_Event& event);

    bool MouseDown() const { return _mouseDown; }

private:
    bool _mouseDown = false;
    glm::vec2 _mousePosition{0.0f};
};

}  // namespace engine
