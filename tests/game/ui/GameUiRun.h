#pragma once

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/core/CameraController.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/session/GameSession.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/UIFacade.h"
#include "tests/engine/content/TempContentFolder.h"

#include <functional>
#include <memory>
#include <vector>

namespace game::testing_ui {

// Records the bus events of a run with the game time at which each came.
class EventLog : public engine::Component {
public:
    struct Entry {
        EventName name;
        double gameTime;
    };
    std::vector<Entry> entries;

    void OnCreated() override {
        EventManager::Subscribe(EventName::LevelLoadingStart, this, &EventLog::OnLevelLoadingStart);
        EventManager::Subscribe(EventName::Reset, this, &EventLog::OnReset);
        EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &EventLog::OnLevelLoadingCompleted);
        EventManager::Subscribe(EventName::LevelStart, this, &EventLog::OnLevelStart);
    }
    int Count(EventName name) const {
        int count = 0;
        for (const Entry& entry : entries) count += entry.name == name;
        return count;
    }
    // The time of the last event of that name, or -1.
    double LastTime(EventName name) const {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->name == name) return entry->gameTime;
        }
        return -1.0;
    }

private:
    void Record(EventName name) { entries.push_back({name, GetTime().GameTime()}); }
    void OnLevelLoadingStart() { Record(EventName::LevelLoadingStart); }
    void OnReset() { Record(EventName::Reset); }
    void OnLevelLoadingCompleted() { Record(EventName::LevelLoadingCompleted); }
    void OnLevelStart() { Record(EventName::LevelStart); }

};

// A headless run of the whole game in a fresh data folder, stepped frame by frame.
class GameUiRun {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    GameUiRun() : _session(std::make_unique<GameSession>(Options(_data.Path()))) {
        _session->Boot();
        events = &World().PersistentScene().CreateEntity("EventLog").AddComponent<EventLog>();
    }
    ~GameUiRun() { _session.reset(); }

    static SessionOptions Options(const std::filesystem::path& dataDir) {
        SessionOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        return options;
    }

    engine::World& World() { return _session->GetWorld(); }
    engine::UiSystem& Ui() { return GameSystems::Of(World())->Ui(); }
    template <typename T>
    T& Project() {
        return World().ProjectContainer().Resolve<T>("test");
    }
    template <typename T>
    T& InScene() {
        T* found = World().FindFirstOfType<T>(true);
        if (!found) throw std::runtime_error("no " + engine::TypeName<T>() + " in the game");
        return *found;
    }
    UIFacade& Facade() { return InScene<UIFacade>(); }
    GameStateManager& State() { return InScene<GameStateManager>(); }
    CameraController& Cameras() { return InScene<CameraController>(); }
    ContentLoader& Loader() { return Project<ContentLoader>(); }
    GameSaveManager& Save() { return Project<GameSaveManager>(); }

    void Step() { _session->Step(); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Step();
    }
    // Runs frames until the predicate holds; false after a simulated minute.
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3600; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool RunUntilLoads(int completed) {
        return RunUntil([&] { return events->Count(EventName::LevelLoadingCompleted) >= completed; });
    }
    bool IsOpen(const char* screen) { return ScreenQuery::IsOpen(World(), screen); }
    bool Press(const char* button) { return ScreenQuery::PressButton(Ui(), button); }

    EventLog* events = nullptr;

private:
    testing_support::TempContentFolder _data;
    std::unique_ptr<GameSession> _session;
};

}  // namespace game::testing_ui
