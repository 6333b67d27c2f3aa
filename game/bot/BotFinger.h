#pragma once

#include "game/gameplay/player/StickMapping.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {
class UiSystem;
}

namespace game {

// One finger of the player bot on the touch screen. Everything it does goes through the UI layer's
// pointer entry, as a real finger's events do: a press on a button goes to the button, a press on
// the play area starts the level and takes the on-screen joystick, and dragging from the press
// point deflects the stick.
class BotFinger {
public:
    // Pointer id of the bot's finger, apart from the mouse's and the first touches.
    static constexpr int kPointerId = 41;
    // A second finger, for a button pressed while the first one holds the stick.
    static constexpr int kSecondPointerId = 42;

    bool IsDown() const { return _pressPoint.has_value(); }
    // Where the finger went down; the joystick's centre while it holds the stick.
    glm::vec2 PressPoint() const { return _pressPoint.value_or(glm::vec2(0.0f)); }
    glm::vec2 Position() const { return _position; }

    // Puts the finger down at a pixel; returns whether the UI took the press (a button did).
    bool Press(engine::UiSystem& ui, const glm::vec2& pixel);
    void MoveTo(engine::UiSystem& ui, const glm::vec2& pixel);
    // Lifts the finger where it is; nothing happens when it is up.
    void Lift(engine::UiSystem& ui);
    // Forgets a finger whose UI went away, without sending anything.
    void Forget() { _pressPoint.reset(); }

    // The drag from the press point that pushes the player's weapon along a world X-Y direction
    // (length up to 1 for a full push), through the stick's mapping onto the world for the camera
    // in use; screen pixels grow downwards.
    static glm::vec2 DragForPush(const glm::vec2& worldPush, const StickMapping& mapping, float radiusPixels);

private:
    std::optional<glm::vec2> _pressPoint;
    glm::vec2 _position{0.0f};
};

}  // namespace game
