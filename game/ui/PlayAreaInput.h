#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiPointerEvent.h"

#include <functional>

namespace game {

class GameStateManager;

// The presses on the play area, the part of the screen no UI element takes, come here from the UI
// layer. The first press while the level waits in the main menu starts it; presses in any other
// state do not. Every press, move and release then goes on to the on-screen joystick. A screen that
// takes taps on the world itself (the meta house) captures the play area while it is open: its
// presses then go to that screen alone, neither starting the level nor reaching the joystick.
class PlayAreaInput : public engine::Component {
public:
    // The joystick's pointer handler; empty until the joystick is in the scene.
    std::function<void(const engine::UiPointerEvent&)> Forward;

    void Construct(GameStateManager& gameStateManager);
    void OnEnabled() override;
    void OnDisabled() override;

    void HandlePointer(const engine::UiPointerEvent& event);

    using PointerHandler = std::function<void(const engine::UiPointerEvent&)>;
    void Capture(PointerHandler handler) { _capture = std::move(handler); }
    void ReleaseCapture() { _capture = nullptr; }
    bool IsCaptured() const { return static_cast<bool>(_capture); }

private:
    GameStateManager* _gameStateManager = nullptr;
    PointerHandler _capture;
};

}  // namespace game
