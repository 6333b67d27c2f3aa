/*
 * Pushes events into SDL's real queue and checks how Window hands them to its handlers. Pointer,
 * key and quit events wait for PumpEvents, while lifecycle events reach their handler during
 * SDL_PushEvent itself. The window is shared between tests, so the fixture installs handlers that
 * record into its own vectors and takes them off again afterwards.
 */
#include "engine/window/Window.h"
#include "tests/engine/render/TestWindow.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = SharedTestWindow(270, 480);
        if (!window) GTEST_SKIP() << "no display here (set BRIM_VIRTUAL_DISPLAY or SDL_VIDEODRIVER=offscreen)";
        // Drains events left in the queue before the recording handlers go on, so that the counts
        // in a test start from zero.
        window->PumpEvents();
        window->SetPointerHandler([this](PointerEvent event) { pointers.push_back(event); });
        window->SetKeyHandler([this](KeyEvent event) { keys.push_back(event); });
        window->SetLifecycleHandler([this](LifecycleEvent event) { lifecycle.push_back(event); });
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp skipped the test, so the window can be null
        // here.
        if (!window) return;
        // The handlers capture this fixture, which is destroyed after the test while the shared
        // window lives on. Left in place, they would write into freed vectors.
        window->SetPointerHandler({});
        window->SetKeyHandler({});
        window->SetLifecycleHandler({});
    }
    static void Push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    Window* window = nullptr;
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
    std::vector<LifecycleEvent> lifecycle;
};

TEST_F(WindowTest, PumpDeliversPointersAndKeysAndTheWatchDeliversLifecycleAtOnce) {
    EXPECT_EQ(window->Size(), glm::ivec2(270, 480));
    EXPECT_GT(window->PixelScale(), 0.0f);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 2;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    SDL_PushEvent(&finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&key);
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(lifecycle, std::vector<LifecycleEvent>{LifecycleEvent::WillEnterBackground})
        << "told as the event is posted, before any pump";
    // The finger was pushed before the lifecycle event, yet it has not been delivered: queued
    // input waits for the pump.
    EXPECT_TRUE(pointers.empty());

    window->PumpEvents();
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].Id, 2);
    // Half of the 270 by 480 window is 135, 240.
    EXPECT_FLOAT_EQ(pointers[0].X, 135.0f);
    EXPECT_FLOAT_EQ(pointers[0].Y, 240.0f);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Name, "F1");
    EXPECT_EQ(lifecycle.size(), 1u) << "the pump does not tell it twice";
}

// A window asked to quit stays so; the other tests here do not rely on the pump's answer.
TEST_F(WindowTest, QuitEndsThePumpAndTellsOnce) {
    int quits = 0;
    window->SetQuitHandler([&] { ++quits; });
    Push(SDL_QUIT);
    EXPECT_FALSE(window->PumpEvents());
    // A second quit must make the pump answer false again without calling the handler again.
    Push(SDL_QUIT);
    EXPECT_FALSE(window->PumpEvents());
    EXPECT_TRUE(window->QuitRequested());
    EXPECT_EQ(quits, 1);
    // The handler refers to a local counter, so it has to go before this function returns.
    window->SetQuitHandler({});
}

}  // namespace
}  // namespace engine
