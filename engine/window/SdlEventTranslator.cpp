/*
 * Translates one SDL event at a time into the engine's pointer, key or lifecycle event, giving
 * nullopt when the event is not of the asked kind. Pointer and ReleaseMouse share the mouse's held
 * flag and last position, so whichever of them ends a press, the other does not end it again. Key
 * and Lifecycle keep no state.
 */
#include "engine/window/SdlEventTranslator.h"

namespace engine {

std::optional<PointerEvent> SdlEventTranslator::Pointer(const SDL_Event& event, glm::vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a button event that changes nothing. After ReleaseMouse has ended a press, a
            // late real release finds both flags false and stops here.
            if (down == _mouseDown) return std::nullopt;
            _mouseDown = down;
            _mousePosition = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            return PointerEvent{PointerEvent::kMouseId, down ? PointerPhase::Down : PointerPhase::Up,
                                static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return std::nullopt;
            // Kept for ReleaseMouse, which has no event to take a position from.
            _mousePosition = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            return PointerEvent{PointerEvent::kMouseId, PointerPhase::Move, static_cast<float>(event.motion.x),
                                static_cast<float>(event.motion.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            // Finger ids are at least 0; the mouse keeps -1.
            const int64_t id = event.tfinger.fingerId < 0 ? 0 : static_cast<int64_t>(event.tfinger.fingerId);
            // Scaling by the window size puts fingers in the same units as the mouse: 0.5 across a
            // window 540 wide gives 270.
            return PointerEvent{id, phase, event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y};
        }
        default: return std::nullopt;
    }
}

std::optional<PointerEvent> SdlEventTranslator::ReleaseMouse() {
    if (!_mouseDown) return std::nullopt;
    _mouseDown = false;
    return PointerEvent{PointerEvent::kMouseId, PointerPhase::Up, _mousePosition.x, _mousePosition.y};
}

std::optional<KeyEvent> SdlEventTranslator::Key(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return std::nullopt;
    KeyEvent key;
    key.KeyCode = event.key.keysym.sym;
    const char* name = SDL_GetKeyName(event.key.keysym.sym);
    key.Name = name ? name : "";
    key.Down = event.type == SDL_KEYDOWN;
    // A key held down arrives as further key-down events, so Down is true for repeats as well; a
    // handler wanting the first press only must check Repeat.
    key.Repeat = event.key.repeat != 0;
    // The KMOD masks cover the left and right keys together, so either one sets the flag.
    key.Shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    key.Control = (event.key.keysym.mod & KMOD_CTRL) != 0;
    key.Alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key;
}

std::optional<LifecycleEvent> SdlEventTranslator::Lifecycle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND: return LifecycleEvent::WillEnterBackground;
        case SDL_APP_DIDENTERBACKGROUND: return LifecycleEvent::DidEnterBackground;
        case SDL_APP_WILLENTERFOREGROUND: return LifecycleEvent::WillEnterForeground;
        case SDL_APP_DIDENTERFOREGROUND: return LifecycleEvent::DidEnterForeground;
        case SDL_APP_LOWMEMORY: return LifecycleEvent::LowMemory;
        case SDL_APP_TERMINATING: return LifecycleEvent::Terminating;
        case SDL_WINDOWEVENT:
            // Focus changes share one event type with all window events and are told apart by the
            // inner code; the rest, such as a resize, give nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return LifecycleEvent::FocusLost;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return LifecycleEvent::FocusGained;
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace engine
