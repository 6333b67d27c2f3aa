/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks the pointer, lifecycle and key
 * events that come back. Pointer translation keeps state between calls, because whether a mouse
 * move or release counts depends on an earlier press, so one translator is taken through a fixed
 * script of steps. Lifecycle and key translation are static calls that judge a single event by
 * itself. An empty result means that the event has no meaning for the engine.
 */
#include "engine/window/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// SDL reports finger positions as fractions of the window, and the translator scales them by this
// size: 0.5 and 0.25 become 270 and 240. Mouse positions are already in window units and pass
// through unchanged.
constexpr glm::vec2 kWindow(540, 960);

// The default id stands for an ordinary mouse. SDL_TOUCH_MOUSEID marks a mouse event that SDL made
// out of a touch, which the translator has to ignore.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// An empty Expected means that the translator must return nothing for this event.
struct Step {
    SDL_Event Event;
    std::optional<PointerEvent> Expected;
};

PointerEvent Pointer(int64_t id, PointerPhase phase, float x, float y) { return {id, phase, x, y}; }

TEST(WindowEventTest, MouseAndFingersBecomeOnePointerStream) {
    // The order of the rows matters, since each one runs against the state left by those before
    // it. The same motion event gives nothing before the left press and a Move after it.
    const std::vector<Step> steps = {
        {MouseMotion(5, 5), std::nullopt},  // hovering is not a pointer
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), std::nullopt},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), Pointer(PointerEvent::kMouseId, PointerPhase::Down, 10, 20)},
        {MouseMotion(15, 25), Pointer(PointerEvent::kMouseId, PointerPhase::Move, 15, 25)},
        {MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26), Pointer(PointerEvent::kMouseId, PointerPhase::Up, 16, 26)},
        {MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26), std::nullopt},  // no second release
        {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f), Pointer(3, PointerPhase::Down, 270, 240)},
        // SDL's own mouse copy of the touch is dropped.
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID), std::nullopt},
        {MouseMotion(280, 250, SDL_TOUCH_MOUSEID), std::nullopt},
        {Finger(SDL_FINGERMOTION, 3, 0.6f, 0.5f), Pointer(3, PointerPhase::Move, 324, 480)},
        {Finger(SDL_FINGERDOWN, 4, 0.0f, 1.0f), Pointer(4, PointerPhase::Down, 0, 960)},
        {Finger(SDL_FINGERUP, 3, 0.6f, 0.5f), Pointer(3, PointerPhase::Up, 324, 480)},
        {MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 270, 240, SDL_TOUCH_MOUSEID), std::nullopt},
    };
    SdlEventTranslator translator;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto pointer = translator.Pointer(steps[i].Event, kWindow);
        // This has to be an ASSERT: once both sides agree on having a value, the lines below may
        // read Expected without checking it again.
        ASSERT_EQ(pointer.has_value(), steps[i].Expected.has_value()) << "step " << i;
        if (!pointer) continue;
        EXPECT_EQ(pointer->Id, steps[i].Expected->Id) << "step " << i;
        EXPECT_EQ(pointer->Phase, steps[i].Expected->Phase) << "step " << i;
        EXPECT_FLOAT_EQ(pointer->X, steps[i].Expected->X) << "step " << i;
        EXPECT_FLOAT_EQ(pointer->Y, steps[i].Expected->Y) << "step " << i;
    }
    // The touch copies of the left button were dropped, so they must not have left the mouse
    // marked as pressed either.
    EXPECT_FALSE(translator.MouseDown());
    EXPECT_FALSE(translator.ReleaseMouse()) << "nothing to release";

    // Focus lost mid-drag: the release comes where the mouse was last seen, once.
    translator.Pointer(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 50), kWindow);
    // This move supplies the position of the forced release: the press was at 40, 50, but the
    // release is expected at 44, 58.
    translator.Pointer(MouseMotion(44, 58), kWindow);
    const auto release = translator.ReleaseMouse();
    ASSERT_TRUE(release);
    EXPECT_EQ(release->Phase, PointerPhase::Up);
    EXPECT_FLOAT_EQ(release->X, 44.0f);
    EXPECT_FLOAT_EQ(release->Y, 58.0f);
    EXPECT_FALSE(translator.ReleaseMouse());
    // The real button-up may still arrive after the forced release, and must not give a second Up
    // for the same press.
    EXPECT_FALSE(translator.Pointer(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 44, 58), kWindow));
}

TEST(WindowEventTest, LifecycleAndKeysAreNamed) {
    const std::vector<std::pair<Uint32, LifecycleEvent>> apps = {
        {SDL_APP_WILLENTERBACKGROUND, LifecycleEvent::WillEnterBackground},
        {SDL_APP_DIDENTERBACKGROUND, LifecycleEvent::DidEnterBackground},
        {SDL_APP_WILLENTERFOREGROUND, LifecycleEvent::WillEnterForeground},
        {SDL_APP_DIDENTERFOREGROUND, LifecycleEvent::DidEnterForeground},
        {SDL_APP_LOWMEMORY, LifecycleEvent::LowMemory},
        {SDL_APP_TERMINATING, LifecycleEvent::Terminating},
    };
    for (const auto& [type, expected] : apps) {
        SDL_Event event{};
        event.type = type;
        EXPECT_EQ(SdlEventTranslator::Lifecycle(event), expected);
    }
    // Focus changes arrive as window events, so the subtype in window.event has to be looked at as
    // well as the type.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(SdlEventTranslator::Lifecycle(focus), LifecycleEvent::FocusLost);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_EQ(SdlEventTranslator::Lifecycle(focus), LifecycleEvent::FocusGained);
    // A window event with no lifecycle meaning gives an empty result, not some default value.
    focus.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_FALSE(SdlEventTranslator::Lifecycle(focus));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.mod = KMOD_LSHIFT;
    // SDL sets repeat on key-downs generated while a key is held. They are still reported, with
    // Repeat set, so a receiver can tell them apart.
    key.key.repeat = 1;
    const auto escape = SdlEventTranslator::Key(key);
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->Name, "Escape");
    EXPECT_TRUE(escape->Down && escape->Repeat && escape->Shift);
    EXPECT_FALSE(escape->Control);
    // An event that is not a key gives no key event.
    EXPECT_FALSE(SdlEventTranslator::Key(MouseMotion(1, 1)));
}

}  // namespace
}  // namespace engine
