/*
 * Opens an SDL window with an OpenGL context, delivers its events to the handlers and paces its
 * frames. Pointer, key and quit events wait in SDL's queue until PumpEvents drains it through the
 * translator. Lifecycle events take another path: EventWatch hands them over before they are
 * queued. Swap shows a frame and then lets Pace sleep until the next one is due.
 */
#include "engine/window/Window.h"

#include "engine/log/Log.h"
#include "engine/window/SdlEventTranslator.h"

#include <SDL.h>

#include <thread>

namespace engine {

namespace {

struct ContextRequest {
    int Profile;
    int Major;
    int Minor;
    const char* Name;
};

// Tried in this order; the first to give both a window and a context is used.
constexpr ContextRequest kRequests[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, "OpenGL 3.3 core"},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, "OpenGL ES 3.0"},
};

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowSettings& settings) {
    // Touches must not also arrive as mouse clicks of our own making, nor the mouse as touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("no window: SDL video cannot start ({})", SDL_GetError());
        return nullptr;
    }
    // Made only once SDL has started, because the destructor quits the subsystems. Later failures
    // can therefore just return null and leave the clean-up to it.
    std::unique_ptr<Window> window(new Window());
    window->_targetFrameRate = settings.TargetFrameRate;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    for (const ContextRequest& request : kRequests) {
        // SDL reads these attributes when it creates the window, so each attempt sets them afresh
        // and makes a new window.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, request.Profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, request.Major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, request.Minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window->_window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           settings.Width, settings.Height, flags);
        if (!window->_window) {
            Log::Warning("no {} window: {}", request.Name, SDL_GetError());
            continue;
        }
        window->_context = SDL_GL_CreateContext(window->_window);
        if (window->_context) {
            window->_isEs = request.Profile == SDL_GL_CONTEXT_PROFILE_ES;
            break;
        }
        Log::Warning("no {} context: {}", request.Name, SDL_GetError());
        SDL_DestroyWindow(window->_window);
        // Cleared so that the destructor does not destroy the same window again if no later
        // attempt succeeds.
        window->_window = nullptr;
    }
    if (!window->_context) {
        Log::Error("no window: no OpenGL context could be made");
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->_window, window->_context);
    if (SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0) != 0 && settings.VSync) {
        Log::Info("vertical sync unavailable; frames are paced by the clock");
    }
    // SDL keeps this raw pointer. Moving the unique_ptr leaves the object where it is, and the
    // destructor removes the watch.
    SDL_AddEventWatch(&Window::EventWatch, window.get());
    window->_nextFrame = std::chrono::steady_clock::now();
    Log::Info("window {}x{} ({} driver)", settings.Width, settings.Height, SDL_GetCurrentVideoDriver());
    return window;
}

Window::Window() : _translator(std::make_unique<SdlEventTranslator>()) {}

Window::~Window() {
    // The watch goes first, so that no event reaches a window being torn down; the context goes
    // before its window, and SDL itself last.
    SDL_DelEventWatch(&Window::EventWatch, this);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::EventWatch(void* self, SDL_Event* event) {
    auto* window = static_cast<Window*>(self);
    // Focus loss passes here too, so the lifecycle handler hears of it before PumpEvents sends the
    // mouse release.
    if (auto lifecycle = SdlEventTranslator::Lifecycle(*event); lifecycle && window->_onLifecycle) window->_onLifecycle(*lifecycle);
    return 1;
}

bool Window::PumpEvents() {
    const glm::vec2 size = Size();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            // The handler runs for the first quit only. The loop goes on, so events queued behind
            // the quit are still delivered.
            if (!_quitRequested && _onQuit) _onQuit();
            _quitRequested = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            if (auto release = _translator->ReleaseMouse(); release && _onPointer) _onPointer(*release);
        } else if (auto pointer = _translator->Pointer(event, size)) {
            if (_onPointer) _onPointer(*pointer);
        } else if (auto key = SdlEventTranslator::Key(event)) {
            if (_onKey) _onKey(*key);
        }
    }
    return !_quitRequested;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
    Pace();
}

void Window::Pace() {
    if (_targetFrameRate <= 0) return;
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / _targetFrameRate));
    const auto now = std::chrono::steady_clock::now();
    // Steps from the last deadline, not from now, so small delays even out. At 60 frames per
    // second the period is about 16.7 ms: with the last deadline at 100 ms, arriving at 110 sleeps
    // until 116.7, while arriving at 120 does not sleep and the next deadline is 133.3. Arriving
    // at 140 is over a period late, so the deadline becomes 140.
    _nextFrame += period;
    // After a stall, start afresh instead of racing to catch up.
    if (_nextFrame < now - period) _nextFrame = now;
    if (_nextFrame > now) std::this_thread::sleep_until(_nextFrame);
}

glm::ivec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

glm::ivec2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

float Window::PixelScale() const {
    const glm::ivec2 size = Size();
    // A drawable 1080 wide in a window 540 wide gives 2. A width of 0 gives 1 instead of dividing
    // by zero.
    return size.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(size.x) : 1.0f;
}

void* Window::GetProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

bool Window::OpenUrl(const std::string& address) {
    // Success means that the system accepted the request, not that the page loaded.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("cannot open {}: {}", address, SDL_GetError());
    return false;
}

}  // namespace engine
