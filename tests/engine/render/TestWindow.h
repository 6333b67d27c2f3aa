#pragma once

#include "engine/window/Window.h"

namespace engine {

// One hidden window for the whole test run, or null without a display: closing it would unload
// the GL driver, and the leak checker can then no longer tell the driver's allocations from ours.
inline Window* SharedTestWindow(int width, int height) {
    static Window* shared = [&] {
        WindowSettings settings;
        settings.Title = "render test";
        settings.Width = width;
        settings.Height = height;
        settings.Hidden = true;
        settings.VSync = false;
        settings.TargetFrameRate = 0;
        return Window::Create(settings).release();
    }();
    return shared;
}

}  // namespace engine
