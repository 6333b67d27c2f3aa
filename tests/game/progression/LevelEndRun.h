#pragma once

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/completion/LevelCompleteController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/vexaro/VexaroContext.h"
#include "game/session/GameSession.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/UIFacade.h"
#include "tests/engine/content/TempContentFolder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::testing_progression {

// Records the bus events of a level's road with the game time at which each came.
class RoadLog : public engine::Component {
public:
    struct Entry {
        EventName name;
        double gameTime;
    };
    std::vector<Entry> entries;

    void OnCreated() override {
        Watch<&RoadLog::OnLevelLoadingStart>(EventName::LevelLoadingStart);
        Watch<&RoadLog::OnReset>(EventName::Reset);
        Watch<&RoadLog::OnLevelLoadingCompleted>(EventName::LevelLoadingCompleted);
        Watch<&RoadLog::OnLevelStart>(EventName::LevelStart);
        Watch<&RoadLog::OnLevelComplete>(EventName::LevelComplete);
        Watch<&RoadLog::OnCompletedLevels>(EventName::CompletedLevels);
        Watch<&RoadLog::OnLevelFail>(EventName::LevelFail);
    }
    int Count(EventName name) const {
        int count = 0;
        for (const Entry& entry : entries) count += entry.name == name;
        return count;
    }
    double LastTime(EventName name) const {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->name == name) return entry->gameTime;
        }
        return -1.0;
    }

private:
    template <void (RoadLog::*Handler)()>
    void Watch(EventName name) {
        EventManager::Subscribe(name, this, Handler);
    }
    void Record(EventName name) { entries.push_back({name, GetTime().GameTime()}); }
    void OnLevelLoadingStart() { Record(EventName::LevelLoadingStart); }
    void OnReset() { Record(EventName::Reset); }
    void OnLevelLoadingCompleted() { Record(EventName::LevelLoadingCompleted); }
    void OnLevelStart() { Record(EventName::LevelStart); }
    void OnLevelComplete() { Record(EventName::LevelComplete); }
    void OnCompletedLevels() { Record(EventName::CompletedLevels); }
    void OnLevelFail() { Record(EventName::LevelFail); }
};

// A headless run of the whole game in a fresh data folder, with the ad network's fill rate given,
// stepped frame by frame, waiting in the main menu of its first level.
class LevelEndRun {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit LevelEndRun(std::optional<double> fillRate) {
        SessionOptions options;
        options.headless = true;
        options.dataDir = _data.Path();
        options.adFillRate = fillRate;
        _session = std::make_unique<GameSession>(options);
        _session->Boot();
        engine::Scene& persistent = World().PersistentScene();
        road = &persistent.CreateEntity("RoadLog").AddComponent<RoadLog>();
    }
    ~LevelEndRun() { _session.reset(); }

    engine::World& World() { return _session->GetWorld(); }
    engine::UiSystem& Ui() { return GameSystems::Of(World())->Ui(); }
    template <typename T>
    T& InScene() {
        T* found = World().FindFirstOfType<T>(true);
        if (!found) throw std::runtime_error("no " + engine::TypeName<T>() + " in the game");
        return *found;
    }
    template <typename T>
    T& Project() {
        return World().ProjectContainer().Resolve<T>("test");
    }
    UIFacade& Facade() { return InScene<UIFacade>(); }
    GameStateManager& State() { return InScene<GameStateManager>(); }
    GameSaveManager& Save() { return Project<GameSaveManager>(); }
    ContentLoader& Loader() { return Project<ContentLoader>(); }
    GameState CurrentState() { return State().CurrentGameState(); }
    double Now() { return World().GetTime().GameTime(); }
    const EventRecorder& Recorder(std::string_view sdk) { return VexaroContext::Current()->Recorder(sdk); }

    void Step() { _session->Step(); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Step();
    }
    // Runs frames until the predicate holds; false after `seconds` of simulated time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 60.0) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool RunUntilLoads(int completed) {
        return RunUntil([&] { return road->Count(EventName::LevelLoadingCompleted) >= completed; });
    }
    bool RunUntilPressable(const char* button, double seconds = 30.0) {
        return RunUntil([&] { return CanPress(button); }, seconds);
    }
    bool RunUntilRewardedReady() {
        return RunUntil([] { return AdsManager::Instance() && AdsManager::Instance()->IsRewardedVideoReady(); });
    }

    bool IsOpen(const char* screen) { return ScreenQuery::IsOpen(World(), screen); }
    bool CanPress(const char* button) { return ScreenQuery::FindPressableButton(Ui(), button) != nullptr; }
    bool Press(const char* button) { return ScreenQuery::PressButton(Ui(), button); }

    // The level as the game keeps it after its first load, in the main menu.
    void WaitForFirstLevel() {
        if (!RunUntilLoads(1)) throw std::runtime_error("the first level never loaded");
        Run(1.0);
    }
    // Loads the level after `levels` won ones, as if they had been played.
    void SkipToLevel(int overallLevel) {
        const int loads = road->Count(EventName::LevelLoadingCompleted);
        while (Save().OverallLevel() < overallLevel) Save().IncreaseLevel();
        Loader().LoadNextLevel();
        if (!RunUntilLoads(loads + 1)) throw std::runtime_error("the level never loaded");
        Run(1.0);
    }
    void StartLevel() {
        if (!ScreenQuery::TapPlayArea(Ui()) || CurrentState() != GameState::Gameplay) {
            throw std::runtime_error("the first touch did not start the level");
        }
        Run(0.5);
    }
    LevelCompleteController& Controller() {
        engine::Entity* level = Loader().LoadedLevel();
        LevelCompleteController* controller = level ? level->GetComponent<LevelCompleteController>() : nullptr;
        if (!controller) throw std::runtime_error("the level has no completion controller");
        return *controller;
    }
    // The hero of the loaded level, when the level has one.
    PlayerHealthController* Hero() {
        engine::Entity* level = Loader().LoadedLevel();
        return level ? level->GetComponentInChildren<PlayerHealthController>(true) : nullptr;
    }
    // The hero takes more damage than it has health.
    void KillHero() {
        PlayerHealthController* hero = Hero();
        if (!hero) throw std::runtime_error("the level has no hero");
        hero->ApplyDamage(hero->CurrentHealth() + 1.0f);
        if (CurrentState() != GameState::LevelFailed) throw std::runtime_error("the hero's death did not fail the level");
    }
    // Every enemy of the level dies.
    void KillAllEnemies() {
        LevelCompleteController& controller = Controller();
        while (controller.EnemyDeathCount() < controller.EnemyCount()) EventManager::Raise(EventName::EnemyDeath);
    }

    RoadLog* road = nullptr;

private:
    testing_support::TempContentFolder _data;
    std::unique_ptr<GameSession> _session;
};

}  // namespace game::testing_progression
