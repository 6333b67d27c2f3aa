/*
 * Runs one session from its options to its summary. The constructor sets up the window, world,
 * systems and templates; Boot starts the services and the start scene; then Run alternates
 * StopReason and Step until a reason appears. Step advances time in one of three ways: a window
 * frame, a paced frame or a fixed tick. The options are shared state that setup may change, since
 * a window that fails to open turns the session headless, so later steps read them after that
 * decision.
 */
#include "game/session/GameSession.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/window/Window.h"
#include "game/base/EventManager.h"
#include "game/bot/AutoplayBot.h"
#include "game/common/audio/SoundRecipes.h"
#include "game/common/haptics/VibrationService.h"
#include "game/common/settings/LanguageSetting.h"
#include "game/core/GameStateManager.h"
#include "game/debug/FrameRateDisplay.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/services/milestones/ImpressionAchivements.h"
#include "game/services/milestones/PlaytimeAchivements.h"
#include "game/services/vexaro/ConsentDialog.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/services/vexaro/VexaroRoot.h"
#include "game/session/GameBootstrap.h"
#include "game/session/GameContent.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/overlays/AdOverlay.h"
#include "game/ui/overlays/ConsentDialogView.h"
#include "game/ui/overlays/NoticeToast.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kTargetFramesPerSecond = 60;
// About 0.0167 s, the tick for frames that no clock paces.
constexpr float kFrameSeconds = 1.0f / kTargetFramesPerSecond;
// Physics steps a real-time frame may catch up: 0.12 s of play at the 0.02 s step, so the game
// keeps real time down to about 8 frames a second and slows down below that.
constexpr int kMaxCatchUpSteps = 6;

// Counts the player's deaths for the summary; lives as long as the session.
class SessionCounters : public engine::Component {
public:
    int failed = 0;
    void OnCreated() override { EventManager::Subscribe(EventName::LevelFail, this, &SessionCounters::OnLevelFail); }

private:
    void OnLevelFail() { ++failed; }
};

}  // namespace

// Doubled braces are fmt's escape for a literal brace. Simulated seconds keep one decimal and wall
// seconds two, so 12.34 prints as 12.3 and 5.678 as 5.68.
std::string SessionSummary::ToJson() const {
    return fmt::format(
        "{{\"stop_reason\":\"{}\",\"state\":\"{}\",\"levels_completed\":{},\"overall_level\":{},\"deaths\":{},"
        "\"coins\":{},\"blocks\":{},\"keys\":{},\"sim_seconds\":{:.1f},\"wall_seconds\":{:.2f},\"frames\":{}}}",
        stopReason, state, levelsCompleted, overallLevel, deaths, coins, blocks, keys, simSeconds, wallSeconds, frames);
}

GameSession::GameSession(SessionOptions options) : _options(std::move(options)) {
    // The bus is static: a session starts from an empty one.
    EventManager::Shutdown();
    // Set before the systems are built, so they start with the data folder of this session.
    engine::DataFolder::Set(_options.dataDir);
    if (!_options.headless) OpenWindow();
    // Tests the window rather than the option: when opening failed, the caller's own choice of
    // player screens stands.
    if (_window) _options.playerScreens = true;
    _world = std::make_unique<engine::World>(_options.seed);
    // Reads `headless` after OpenWindow, which may have just set it.
    GameSystems::Options systems{_options.headless, _options.dataDir};
    systems.sounds = SoundRecipes::All();
    if (_window) {
        // The systems get a plain pointer; the session keeps ownership, so the backend has to
        // outlive them.
        systems.renderBackend = _glBackend.get();
        systems.screenSize = glm::vec2(_window->Size());
    }
    _systems = std::make_unique<GameSystems>(*_world, systems);
    VibrationService::Bind(*_systems);
    LanguageSetting::ApplyStored(_systems->GetLocalization(), _systems->Prefs());
    RegisterGameContent(_templates);
}

// Tears down from user to used. The world shuts down while services and systems still exist, the
// systems go before the render backend they point to, and the backend goes before its window. The
// event bus closes last, so objects destroyed earlier can still reach it.
GameSession::~GameSession() {
    _world->Shutdown();
    _vexaro.reset();
    VibrationService::Unbind();
    _systems.reset();
    _world.reset();
    _glBackend.reset();
    _window.reset();
    EventManager::Shutdown();
}

void GameSession::OpenWindow() {
    engine::WindowSettings settings;
    settings.Title = "Brimwarden";
    // A scripted run (a bot, a time limit, a screenshot) goes as fast as it can; a player gets 60 fps.
    const bool scripted = _options.autoplay || _options.seconds >= 0 || !_options.screenshotPath.empty();
    // A target of 0 leaves the rate uncapped. A limit on levels alone does not make a run
    // scripted, so it keeps the 60 fps pace and vsync.
    settings.TargetFrameRate = scripted ? 0 : kTargetFramesPerSecond;
    settings.VSync = !scripted;
    _window = engine::Window::Create(settings);
    if (_window) _glBackend = engine::GlRenderBackend::Create(&engine::Window::GetProcAddress);
    // A window without a backend is no use, so either failure drops both. Setting `headless`
    // steers the constructor and StartServices onto the headless path.
    if (!_window || !_glBackend) {
        engine::Log::Warning("no window could be opened: the game runs headless");
        _glBackend.reset();
        _window.reset();
        _options.headless = true;
    }
}

// Run calls this itself; a caller that drives the frames by hand calls Boot once and then Step.
// StartServices comes before GameBootstrap so that the services and preferences are bound in the
// project container before the project context and start scene are set up.
void GameSession::Boot() {
    _wallStart = std::chrono::steady_clock::now();
    _world->PersistentScene().CreateEntity("SessionCounters").AddComponent<SessionCounters>();
    StartServices();
    GameBootstrap::Start(*_world, _templates);
    if (_options.autoplay) AutoplayBot::Create(*_world);
    // Every run has the notice, so a failed save is told (and logged) with or without player screens.
    NoticeToast::Build(_world->PersistentScene());
    // The baseline for counting completed levels: a save may begin at level 12, so progress is a
    // difference and not the level itself. It stays 0 when there is no save manager.
    if (auto* saveManager = _world->FindFirstOfType<GameSaveManager>(true)) _startOverallLevel = saveManager->OverallLevel();
    if (_options.playerScreens) BuildPlayerScreens();
    if (_window) WireWindow();
    const engine::FrameClock* clock = _options.frameClock;
    // A clock from the caller wins. Otherwise a window gets the steady clock, except in a bot's
    // picture run. With no clock there is no pacer, and frames advance by kFrameSeconds.
    if (!clock && _window && !BotPictureRun()) {
        _steadyClock = std::make_unique<engine::SteadyFrameClock>();
        clock = _steadyClock.get();
    }
    if (clock) {
        _world->SetMaxPhysicsStepsPerFrame(kMaxCatchUpSteps);
        _pacer = std::make_unique<engine::FramePacer>(*_world, *clock);
    }
}

void GameSession::BuildPlayerScreens() {
    // The player sees and answers the consent dialog and the ads (the notice says when no video came).
    engine::Scene& persistent = _world->PersistentScene();
    ConsentDialogView::Build(persistent);
    AdOverlay::Build(persistent);
}

void GameSession::StartServices() {
    VexaroContextOptions options;
    options.DataFolder = _options.dataDir;
    options.Preferences = &_systems->Prefs();
    options.Seed = _options.seed;
    // With player screens on, the services do not run as headless even without a window, so their
    // dialogs and ads can wait for an answer.
    options.Headless = _options.headless && !_options.playerScreens;
    options.FillRate = _options.adFillRate;
    _vexaro = std::make_unique<VexaroContext>(options);
    _vexaro->AttachTo(*_world);
    _world->ProjectContainer().Bind(*_vexaro);
    _world->ProjectContainer().Bind(_systems->Prefs());
    // Opened once the context is attached to the world and bound.
    if (!_options.deeplink.empty()) _vexaro->Attribution().OpenDeeplink(_options.deeplink);
    // The services root lives beside the game, on a top-level object kept across scenes.
    engine::Entity& root = VexaroRoot::Create(_world->PersistentScene());
    // The ad-revenue and playtime milestones keep their values as the game keeps its own.
    root.AddComponent<ImpressionAchivements>();
    root.AddComponent<PlaytimeAchivements>();
}

// A window takes precedence over a bare pacer because WindowFrame uses the pacer itself. The
// screenshot check comes after the frame, so it sees the time that frame reached.
void GameSession::Step() {
    if (_window) {
        WindowFrame();
    } else if (_pacer) {
        _pacer->Frame(Frozen());
    } else {
        // The headless clock stops for the pause menu only: a simulated background keeps time.
        _world->Tick(PauseMenuOpen() ? 0.0f : kFrameSeconds);
    }
    TakeScreenshotWhenDue();
}

bool GameSession::PauseMenuOpen() {
    // The menu comes with the game scene and stays as long as it.
    if (!_pauseMenu) _pauseMenu = _world->FindFirstOfType<PauseMenu>(true);
    return _pauseMenu && _pauseMenu->IsOpen();
}

bool GameSession::BotPictureRun() const { return _options.autoplay && !_options.screenshotPath.empty(); }

bool GameSession::Frozen() { return _world->IsApplicationPaused() || PauseMenuOpen(); }

// Needs the services root and the Vexaro context, so Boot calls it after StartServices. The
// handlers capture `this`, which holds because the session owns the window.
void GameSession::WireWindow() {
    _window->SetPointerHandler([this](engine::PointerEvent pointer) {
        engine::UiPointerEvent event;
        // A phase other than Down or Move is passed on as Up, so a press always ends in a release
        // for the UI.
        event.phase = pointer.Phase == engine::PointerPhase::Down ? engine::UiPointerEvent::Phase::Down
                      : pointer.Phase == engine::PointerPhase::Move ? engine::UiPointerEvent::Phase::Move
                                                                     : engine::UiPointerEvent::Phase::Up;
        event.id = static_cast<int>(pointer.Id);
        event.position = {pointer.X, pointer.Y};
        _systems->Ui().HandlePointer(event);
    });
    _window->SetLifecycleHandler([this](engine::LifecycleEvent event) {
        switch (event) {
            case engine::LifecycleEvent::FocusLost:
            case engine::LifecycleEvent::WillEnterBackground:
                // The system may give no time after this: pause and keep the preferences now.
                _world->SetApplicationPaused(true);
                _systems->Prefs().Save();
                break;
            case engine::LifecycleEvent::FocusGained:
            case engine::LifecycleEvent::DidEnterForeground: _world->SetApplicationPaused(false); break;
            case engine::LifecycleEvent::Terminating:
                // The main loop may not run again after this event, so the save is flushed here
                // instead of at the end of the run.
                if (auto* saveManager = _world->FindFirstOfType<GameSaveManager>(true)) saveManager->Flush();
                _systems->Prefs().Save();
                break;
            default: break;
        }
    });
    // This just records the request; the loop ends when StopReason next reports "quit".
    _window->SetQuitHandler([this] { _world->Quit(); });
    if (auto* consent = _world->FindFirstOfType<ConsentDialog>(true)) consent->SetLinkOpener(&engine::Window::OpenUrl);
    _vexaro->SetLinkOpener(&engine::Window::OpenUrl);
    // WindowFrame uses this pointer without a check, so it has to be set before the first frame.
    _frameRateDisplay = &FrameRateDisplay::Build(_world->PersistentScene());
    _window->SetKeyHandler([this](const engine::KeyEvent& key) {
        // Releases and auto-repeat are ignored, so holding Escape toggles the menu once.
        if (!key.Down || key.Repeat) return;
        if (key.Name == "Escape") {
            // While an ad is up Escape does nothing, so the menu cannot open or close underneath
            // it.
            if (auto* pauseMenu = _world->FindFirstOfType<PauseMenu>(true); pauseMenu && !AdShowing()) pauseMenu->Toggle();
        }
        if (key.Name == "F3") _frameRateDisplay->Toggle();
        if (key.Name == "F4") QuestSystem::RaiseAllCounters();
    });
    // Gives the first frame a real starting point; a default time point would make its measured
    // duration meaningless.
    _lastFrame = std::chrono::steady_clock::now();
}

// Events are pumped first, so a press, a focus change or a menu toggle already counts when Frozen
// is asked in this same frame. The sizes are passed on each frame so that a resized window is
// followed.
void GameSession::WindowFrame() {
    _window->PumpEvents();
    _systems->Render().SetViewport(_window->DrawableSize(), _window->PixelScale());
    // The UI is laid out in window units, while the renderer above gets drawable pixels and their
    // scale.
    _systems->Ui().SetScreenSize(glm::vec2(_window->Size()));
    // A paused game keeps drawing and taking presses, but its clock stands still.
    if (_pacer) {
        _pacer->Frame(Frozen());
    } else {
        // Reached by the bot's picture runs, which have a window but no pacer.
        _world->Tick(Frozen() ? 0.0f : kFrameSeconds);
    }
    _window->Swap();
    // Taken after Swap, so the displayed frame time includes any wait for the display.
    const auto now = std::chrono::steady_clock::now();
    _frameRateDisplay->AddFrameTime(std::chrono::duration<double>(now - _lastFrame).count());
    _lastFrame = now;
}

void GameSession::TakeScreenshotWhenDue() {
    if (_screenshotTaken || _options.screenshotPath.empty()) return;
    // The small margin absorbs rounding in the summed frame times: 2.9999999999 s already counts
    // as second 3. With the default of -1 the picture is due after the first step.
    if (_world->GetTime().RealTime() + 1e-9 < _options.screenshotAt) return;
    // Set before the write, so a failed write is reported once and not retried each frame.
    _screenshotTaken = true;
    if (_systems->Render().Backend().SaveScreenshot(_options.screenshotPath)) {
        engine::Log::Info("screenshot written to {}", _options.screenshotPath);
    } else {
        engine::Log::Error("the screenshot {} could not be written", _options.screenshotPath);
    }
}

bool GameSession::AdShowing() const { return _vexaro && _vexaro->AdMediation().ShowingAd() != nullptr; }

// An empty string means the run goes on. When several conditions hold at once, the first in this
// order is reported: levels, seconds, quit, stuck bot.
std::string GameSession::StopReason() {
    if (!_saveManager) _saveManager = _world->FindFirstOfType<GameSaveManager>(true);
    GameSaveManager* saveManager = _saveManager.Get();
    // Counts from the level at boot: with a start at 12 and a limit of 3, the run stops once the
    // save reaches 15. A negative limit switches the check off.
    if (_options.levels >= 0 && saveManager && saveManager->OverallLevel() - _startOverallLevel >= _options.levels) {
        return "levels";
    }
    // Compares simulated time, not wall time, with the same rounding margin as the screenshot. A
    // limit of 0 ends the run before its first step.
    if (_options.seconds >= 0 && _world->GetTime().RealTime() + 1e-9 >= _options.seconds) return "seconds";
    if (_world->QuitRequested()) return "quit";
    if (!_bot) _bot = _world->PersistentScene().FindFirstOfType<AutoplayBot>();
    if (const AutoplayBot* bot = _bot.Get(); bot && bot->IsStuck()) {
        return "stuck: " + bot->StuckOn();
    }
    return "";
}

// The stop conditions are checked before each step, so a run whose limit is already met takes no
// step at all.
SessionSummary GameSession::Run() {
    Boot();
    std::string reason;
    while ((reason = StopReason()).empty()) Step();
    if (!_options.screenshotPath.empty() && !_screenshotTaken) {
        engine::Log::Warning("no screenshot written: the run stopped ({}) before second {}", reason,
                             _options.screenshotAt);
    }
    // Summed up before Quit, so the numbers show the game as the loop left it.
    SessionSummary summary = Summarize(reason);
    // The run is over as an application closes: what is kept or scheduled at quit happens now.
    _world->Quit();
    return summary;
}

// Fields whose source object is not found keep their defaults, so a summary can be made even when
// the game scene has not loaded; the state then reads as LevelLoading.
SessionSummary GameSession::Summarize(const std::string& stopReason) const {
    SessionSummary summary;
    summary.stopReason = stopReason;
    auto* stateManager = _world->FindFirstOfType<GameStateManager>(true);
    summary.state = std::string(ToString(stateManager ? stateManager->CurrentGameState() : GameState::LevelLoading));
    if (auto* counters = _world->FindFirstOfType<SessionCounters>()) summary.deaths = counters->failed;
    if (auto* saveManager = _world->FindFirstOfType<GameSaveManager>(true)) {
        const GameSaveData& data = saveManager->Data();
        summary.overallLevel = data.OverallLevel;
        // A level counts as completed once its completion screens have moved the game on to the next.
        summary.levelsCompleted = data.OverallLevel - _startOverallLevel;
        summary.keys = data.KeysForChests;
        for (const CurrencyData& currency : data.Currencies) {
            // Assigns rather than adds: if a currency type were listed twice, the last entry would
            // count.
            if (currency.CurrencyType == CurrencyType::Soft) summary.coins = static_cast<long long>(currency.Amount);
            if (currency.CurrencyType == CurrencyType::Hard) summary.blocks = static_cast<long long>(currency.Amount);
        }
    }
    // The same clock that the time limit and the screenshot moment are measured on.
    summary.simSeconds = _world->GetTime().RealTime();
    // Measured from the start of Boot, so it includes loading but not the constructor's work.
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    summary.frames = _world->GetTime().FrameCount();
    return summary;
}

}  // namespace game
