/*
 * Runs a whole game in fixed steps until a limit is met, then reports the result. Run calls Boot,
 * repeats Step while StopReason is empty and passes the reason to Summarize. The world, systems
 * and services belong to the session, while the event bus is static and shared, so it is emptied
 * at both ends.
 */
#include "game/core/GameSession.h"

#include "engine/log/Log.h"
#include "engine/prefs/DataFolder.h"
#include "game/core/EventManager.h"
#include "game/core/GameBootstrap.h"
#include "game/core/GameContent.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/services/vexaro/VexaroRoot.h"

#include <fmt/format.h>

namespace game {

namespace {

// Each Step advances the world by this much however long it really took, so 600 steps are about 10
// simulated seconds.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Counts completed levels and deaths for the summary; lives as long as the session.
class SessionCounters : public engine::Component {
public:
    int completed = 0;
    int failed = 0;
    void OnCreated() override {
        EventManager::Subscribe(EventName::CompletedLevels, this, &SessionCounters::OnCompletedLevels);
        EventManager::Subscribe(EventName::LevelFail, this, &SessionCounters::OnLevelFail);
    }

private:
    void OnCompletedLevels() { ++completed; }
    void OnLevelFail() { ++failed; }
};

}  // namespace

// Doubled braces print as single ones. Texts go in unescaped, so they must hold no quotes or
// backslashes. A simSeconds of 12.34 prints as 12.3.
std::string SessionSummary::ToJson() const {
    return fmt::format(
        "{{\"stop_reason\":\"{}\",\"state\":\"{}\",\"levels_completed\":{},\"overall_level\":{},\"deaths\":{},"
        "\"coins\":{},\"blocks\":{},\"keys\":{},\"sim_seconds\":{:.1f},\"wall_seconds\":{:.2f},\"frames\":{}}}",
        stopReason, state, levelsCompleted, overallLevel, deaths, coins, blocks, keys, simSeconds, wallSeconds, frames);
}

GameSession::GameSession(SessionOptions options)
    : _options(std::move(options)), _world(std::make_unique<engine::World>(_options.seed)) {
    // The bus is static: a session starts from an empty one.
    EventManager::Shutdown();
    engine::DataFolder::Set(_options.dataDir);
    _systems = std::make_unique<GameSystems>(*_world, GameSystems::Options{_options.headless, _options.dataDir});
    RegisterGameContent(_templates);
}

GameSession::~GameSession() {
    // The world shuts down first, while the services and preferences bound in its container still
    // exist. The services go before the systems because their options point at the systems'
    // preferences.
    _world->Shutdown();
    _vexaro.reset();
    _systems.reset();
    _world.reset();
    EventManager::Shutdown();
}

void GameSession::Boot() {
    _wallStart = std::chrono::steady_clock::now();
    // The counters are created before the game starts, so they are subscribed before a level can
    // end.
    _world->PersistentScene().CreateEntity("SessionCounters").AddComponent<SessionCounters>();
    StartServices();
    GameBootstrap::Start(*_world, _templates);
}

void GameSession::StartServices() {
    VexaroContextOptions options;
    options.DataFolder = _options.dataDir;
    options.Preferences = &_systems->Prefs();
    options.Seed = _options.seed;
    options.Headless = _options.headless;
    options.FillRate = _options.adFillRate;
    _vexaro = std::make_unique<VexaroContext>(options);
    _vexaro->AttachTo(*_world);
    _world->ProjectContainer().Bind(*_vexaro);
    _world->ProjectContainer().Bind(_systems->Prefs());
    // The services root lives beside the game, on a top-level object kept across scenes.
    VexaroRoot::Create(_world->PersistentScene());
}

void GameSession::Step() { _world->Tick(kFrameSeconds); }

// A negative limit is switched off, and the level limit is tested first, so it names the reason
// when several hold. The 1e-9 lets a clock that is a rounding error short of the limit count as
// having reached it, which saves an extra frame.
std::string GameSession::StopReason() const {
    auto* counters = _world->FindFirstOfType<SessionCounters>();
    if (_options.levels >= 0 && counters && counters->completed >= _options.levels) return "levels";
    if (_options.seconds >= 0 && _world->GetTime().RealTime() + 1e-9 >= _options.seconds) return "seconds";
    if (_world->QuitRequested()) return "quit";
    return "";
}

// The reason is tested before each step, so a limit of 0 seconds ends the run without a single
// frame.
SessionSummary GameSession::Run() {
    Boot();
    std::string reason;
    while ((reason = StopReason()).empty()) Step();
    return Summarize(reason);
}

// Wall time counts from Boot, so Boot must have run. A manager that isn't found leaves its fields
// at their defaults, and the state then reads as LevelLoading.
SessionSummary GameSession::Summarize(const std::string& stopReason) const {
    SessionSummary summary;
    summary.stopReason = stopReason;
    auto* stateManager = _world->FindFirstOfType<GameStateManager>(true);
    summary.state = std::string(ToString(stateManager ? stateManager->CurrentGameState() : GameState::LevelLoading));
    if (auto* counters = _world->FindFirstOfType<SessionCounters>()) {
        summary.levelsCompleted = counters->completed;
        summary.deaths = counters->failed;
    }
    if (auto* saveManager = _world->FindFirstOfType<GameSaveManager>(true)) {
        summary.overallLevel = saveManager->OverallLevel();
        summary.keys = saveManager->GetKeysCount();
    }
    summary.simSeconds = _world->GetTime().RealTime();
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    summary.frames = _world->GetTime().FrameCount();
    return summary;
}

}  // namespace game
