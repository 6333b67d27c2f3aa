#pragma once

#include "engine/content/Templates.h"
#include "engine/core/FramePacer.h"
#include "engine/core/World.h"
#include "game/base/GameSystems.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Window;
class GlRenderBackend;
}  // namespace engine

namespace game {

class VexaroContext;
class FrameRateDisplay;
class PauseMenu;
class GameSaveManager;
class AutoplayBot;

struct SessionOptions {
    bool headless = true;
    bool autoplay = false;
    int levels = -1;  // stop after this many completed levels; -1: no limit
    double seconds = -1.0;  // stop after this many simulated seconds; -1: no limit
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    std::string screenshotPath;
    double screenshotAt = -1.0;
    // Overrides the ad network's fill rate from content (0: no advertisement ever loads).
    std::optional<double> adFillRate;
    // Drives the frames from this clock as a window does (real time, fixed physics steps, capped
    // catch-up) instead of the headless 1/60 s a frame. A window without one uses the steady clock,
    // but for the bot's picture runs (BotPictureRun).
    const engine::FrameClock* frameClock = nullptr;
    // Draws the services' screens as a window does, also headless (tests): the consent dialog waits
    // for its answer and a full-screen ad for its close button. A window always does.
    bool playerScreens = false;
    // The link the game was opened with ("brimwarden://reward?code=ABC"), handed to the attribution
    // SDK at start; empty when there is none.
    std::string deeplink;
};

// What a run reports at exit, as one JSON line.
struct SessionSummary {
    std::string stopReason;
    std::string state;
    int levelsCompleted = 0;
    int overallLevel = 0;
    int deaths = 0;
    long long coins = 0;
    long long blocks = 0;
    long long keys = 0;
    double simSeconds = 0.0;
    double wallSeconds = 0.0;
    uint64_t frames = 0;

    std::string ToJson() const;
};

// One run of the game: the world, its content and the loop that drives it until a stop condition.
class GameSession {
public:
    explicit GameSession(SessionOptions options);
    ~GameSession();

    engine::World& GetWorld() { return *_world; }
    GameSystems& Systems() { return *_systems; }
    const engine::Templates& GetTemplates() const { return _templates; }
    const SessionOptions& Options() const { return _options; }

    // Wires the project context and the start scene; the game scene loads on the first frames.
    void Boot();
    // One frame: 1/60 s of the simulated clock headless; the frame clock's seconds in a window.
    void Step();
    // Runs until a stop condition holds; returns the summary. In a window the player plays; a run
    // that asked for a window where none can be made goes on headless.
    SessionSummary Run();
    bool HasWindow() const { return _window != nullptr; }
    SessionSummary Summarize(const std::string& stopReason) const;

private:
    void OpenWindow();
    void WireWindow();
    void BuildPlayerScreens();
    void StartServices();
    void WindowFrame();
    void TakeScreenshotWhenDue();
    std::string StopReason();
    // The game's clock stands still: the application is in the background or the pause menu is open.
    bool Frozen();
    bool PauseMenuOpen();
    // The bot takes a picture: its window goes by the headless clock (1/60 s a frame) instead of
    // the wall clock, so the picture of second S shows the same moment on any machine, loaded or not.
    bool BotPictureRun() const;
    // A full-screen ad is up: the keys do not reach the game under it.
    bool AdShowing() const;

    SessionOptions _options;
    engine::Templates _templates;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::GlRenderBackend> _glBackend;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<GameSystems> _systems;
    std::unique_ptr<VexaroContext> _vexaro;
    std::unique_ptr<engine::SteadyFrameClock> _steadyClock;
    std::unique_ptr<engine::FramePacer> _pacer;
    std::chrono::steady_clock::time_point _wallStart;
    int _startOverallLevel = 0;
    // Found once (asked for every frame): a stop condition needs no scan of the world.
    engine::Ref<GameSaveManager> _saveManager;
    engine::Ref<AutoplayBot> _bot;
    FrameRateDisplay* _frameRateDisplay = nullptr;
    engine::Ref<PauseMenu> _pauseMenu;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _screenshotTaken = false;
};

}  // namespace game
