/*
 * Builds the joystick entity and connects it to two objects found in the scene: the facade, which
 * gets a reference to it, and the play area, which gets a callback that turns pointer events into
 * touches. Either one may be missing; the other is still connected.
 */
#include "game/gameplay/player/PlayerJoystick.h"

#include "engine/input/FloatingJoystick.h"
#include "engine/log/Log.h"
#include "game/ui/PlayAreaInput.h"
#include "game/ui/UIFacade.h"

namespace game {

namespace {

// The play area speaks the UI's pointer events; the joystick takes touches.
void ForwardToJoystick(engine::FloatingJoystick& joystick, const engine::UiPointerEvent& event) {
    // The pointer's id goes on as the touch id in all three phases, so a move or a release can be
    // matched to the press that began it.
    switch (event.phase) {
        case engine::UiPointerEvent::Phase::Down:
            joystick.OnTouchBegan({event.id, engine::TouchPhase::Began, event.position});
            break;
        case engine::UiPointerEvent::Phase::Move:
            joystick.OnTouchMoved({event.id, engine::TouchPhase::Moved, event.position});
            break;
        case engine::UiPointerEvent::Phase::Up:
            joystick.OnTouchEnded({event.id, engine::TouchPhase::Ended, event.position});
            break;
    }
}

}  // namespace

void PlayerJoystick::Build(engine::Scene& scene) {
    engine::Entity& entity = scene.CreateEntity(kEntityName);
    auto& joystick = entity.AddComponent<engine::FloatingJoystick>(kRadiusPixels);
    UIFacade* facade = scene.FindFirstOfType<UIFacade>(true);
    PlayAreaInput* playArea = scene.FindFirstOfType<PlayAreaInput>(true);
    if (!facade || !playArea) {
        // Names one missing piece only: if both are absent, the message mentions the screen
        // facade.
        engine::Log::Warning("PlayerJoystick: the game scene has no {}; the joystick stands alone",
                             facade ? "play area" : "screen facade");
    }
    if (facade) facade->Joystick = joystick;
    if (playArea) {
        // The callback holds a checked reference and not the joystick itself, because the play
        // area may keep it after the joystick is gone; events are then dropped.
        playArea->Forward = [handle = engine::Ref<engine::FloatingJoystick>(joystick)](const engine::UiPointerEvent& event) {
            if (engine::FloatingJoystick* target = handle.Get()) ForwardToJoystick(*target, event);
        };
    }
}

}  // namespace game
