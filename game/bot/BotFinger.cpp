/*
 * Sends one pointer's down, move and up events to the UI and keeps the finger's state in step, so
 * a move or a lift without a press sends nothing.
 */
#include "game/bot/BotFinger.h"

#include "engine/ui/UiSystem.h"

namespace game {

bool BotFinger::Press(engine::UiSystem& ui, const glm::vec2& pixel) {
    // A press still held is ended first, so its up event goes out before the new down.
    Lift(ui);
    _pressPoint = pixel;
    _position = pixel;
    return ui.HandlePointer({engine::UiPointerEvent::Phase::Down, kPointerId, pixel});
}

void BotFinger::MoveTo(engine::UiSystem& ui, const glm::vec2& pixel) {
    if (!IsDown() || pixel == _position) return;
    _position = pixel;
    ui.HandlePointer({engine::UiPointerEvent::Phase::Move, kPointerId, pixel});
}

void BotFinger::Lift(engine::UiSystem& ui) {
    if (!IsDown()) return;
    _pressPoint.reset();
    ui.HandlePointer({engine::UiPointerEvent::Phase::Up, kPointerId, _position});
}

glm::vec2 BotFinger::DragForPush(const glm::vec2& worldPush, const StickMapping& mapping, float radiusPixels) {
    const glm::vec2 stick = mapping.ToStick(worldPush);
    // A stick of (0.6, 0.8) with a radius of 100 gives a drag of (60, -80).
    return glm::vec2(stick.x, -stick.y) * radiusPixels;
}

}  // namespace game
