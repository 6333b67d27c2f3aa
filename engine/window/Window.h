#pragma once

#include "engine/window/KeyEvent.h"
#include "engine/window/LifecycleEvent.h"
#include "engine/window/PointerEvent.h"

#include <glm/glm.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlEventTranslator;

struct WindowSettings {
    std::string Title = "Game";
    int Width = 540;  // window pixels; portrait
    int Height = 960;
    bool Resizable = true;
    bool Hidden = false;  // offscreen runs: tests, benchmarks, screenshots
    bool VSync = true;
    int TargetFrameRate = 60;  // Swap waits so frames come no faster; 0 for as fast as possible
};

// A desktop window with an OpenGL context (3.3 core, else OpenGL ES 3.0) through SDL2. It pumps
// SDL's events into callbacks: one pointer stream from mouse and touch, keys, quit, and the
// lifecycle moments. Lifecycle events are delivered from SDL's event watch the moment SDL sees
// them, because a phone may stop the app right after telling it; the handler may then run on the
// system's thread and should only do what must happen before the app is frozen (saving).
class Window {
public:
    // Null, with the reason logged, when no window or GL context can be made (no display).
    static std::unique_ptr<Window> Create(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetPointerHandler(std::function<void(PointerEvent)> handler) { _onPointer = std::move(handler); }
    void SetKeyHandler(std::function<void(KeyEvent)> handler) { _onKey = std::move(handler); }
    void SetLifecycleHandler(std::function<void(LifecycleEvent)> handler) { _onLifecycle = std::move(handler); }
    void SetQuitHandler(std::function<void()> handler) { _onQuit = std::move(handler); }

    // Delivers every waiting event; false once a quit was asked for.
    bool PumpEvents();
    bool QuitRequested() const { return _quitRequested; }
    // Shows the drawn frame and then waits out the rest of the frame time of the target rate.
    void Swap();
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    glm::ivec2 Size() const;  // window pixels
    glm::ivec2 DrawableSize() const;  // GL pixels
    // Drawable pixels per window pixel (more than 1 on high-density screens).
    float PixelScale() const;
    bool IsEs() const { return _isEs; }

    // For GlRenderBackend: looks GL entry points up in the current context.
    static void* GetProcAddress(const char* name);
    // Opens a web address in the system's browser; false (logged) when it cannot.
    static bool OpenUrl(const std::string& address);

private:
    Window();
    static int EventWatch(void* self, SDL_Event* event);
    void Pace();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _isEs = false;
    bool _quitRequested = false;
    int _targetFrameRate = 60;
    std::chrono::steady_clock::time_point _nextFrame{};
    // Behind a pointer, so that code using a window never sees SDL's headers.
    std::unique_ptr<SdlEventTranslator> _translator;
    std::function<void(PointerEvent)> _onPointer;
    std::function<void(KeyEvent)> _onKey;
    std::function<void(LifecycleEvent)> _onLifecycle;
    std::function<void()> _onQuit;
};

}  // namespace engine
