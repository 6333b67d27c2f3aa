#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/base/EventName.h"
#include "game/base/GameState.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/progression/completion/LevelCompleteController.h"
#include "game/session/GameSession.h"
#include "tests/engine/content/TempContentFolder.h"

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing_game {

// Records every event of the bus with the game time at which it came.
class EventLog : public engine::Component {
public:
    struct Entry {
        EventName name;
        double gameTime;
    };
    std::vector<Entry> entries;

    void OnCreated() override {
        for (int i = 0; i < kEventNameCount; ++i) EventManager::Subscribe(static_cast<EventName>(i), HandlerFor(static_cast<EventName>(i)));
    }
    void OnDestroyed() override {
        for (int i = 0; i < kEventNameCount; ++i) EventManager::Unsubscribe(static_cast<EventName>(i), HandlerFor(static_cast<EventName>(i)));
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
    std::vector<EventName> NamesFrom(size_t first) const {
        std::vector<EventName> names;
        for (size_t i = first; i < entries.size(); ++i) names.push_back(entries[i].name);
        return names;
    }

private:
    // One handler per name: the bus tells handlers apart by owner and method, so the name stands
    // in for the method.
    EventManager::Handler HandlerFor(EventName name) {
        EventManager::Handler handler;
        handler.owner = this;
        handler.ownerType = &typeid(EventLog);
        std::memcpy(handler.method.data(), &name, sizeof name);
        handler.ownerId = Id();
        handler.call = [this, name] { entries.push_back({name, GetTime().GameTime()}); };
        return handler;
    }
};

// One game on a data folder of its own (removed at the end), booted and stepped frame by frame
// with the simulated clock: the fixture the tests of whole runs build on.
class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    // What a step-until waits at most before it gives up: a simulated minute.
    static constexpr double kPatienceSeconds = 60.0;

    // Headless, in this game's data folder; `adjust` changes the options before the game is made.
    explicit HeadlessGame(const std::function<void(SessionOptions&)>& adjust = {}) {
        _options.headless = true;
        _options.dataDir = _data.Path();
        if (adjust) adjust(_options);
    }
    ~HeadlessGame() { Shutdown(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Makes and boots the game and adds the event log to its persistent scene.
    void Boot() {
        _session = std::make_unique<GameSession>(_options);
        _session->Boot();
        engine::Scene& persistent = World().PersistentScene();
        persistent.BeginBatch();
        _events = &persistent.CreateEntity("EventLog").AddComponent<EventLog>();
        persistent.EndBatch();
    }

    // Ends the game (its data folder stays until the fixture goes).
    void Shutdown() {
        _session.reset();
        _events = nullptr;
    }

    // Where the game keeps its files: a test may put a save there before Boot.
    const std::filesystem::path& DataDir() const { return _data.Path(); }
    GameSession& Session() { return *_session; }
    engine::World& World() { return _session->GetWorld(); }
    EventLog& Events() { return *_events; }

    // The first component of that type anywhere in the game, the inactive ones too.
    template <typename T>
    T& Find() {
        T* found = World().FindFirstOfType<T>(true);
        if (!found) throw std::runtime_error("no " + engine::TypeName<T>() + " in the game");
        return *found;
    }

    void Step() { _session->Step(); }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) Step();
    }
    // Steps until `done` holds; false when it still does not after `patience` seconds of frames.
    bool RunUntil(const std::function<bool()>& done, double patience = kPatienceSeconds) {
        for (double t = 0.0; t < patience; t += kFrame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool RunUntilLoads(int completed) {
        return RunUntil([&] { return _events->Count(EventName::LevelLoadingCompleted) >= completed; });
    }

    ContentLoader& Loader() { return World().ProjectContainer().Resolve<ContentLoader>("test"); }
    bool StateIs(GameState state) {
        GameStateManager* manager = World().FindFirstOfType<GameStateManager>(true);
        return manager && manager->CurrentGameState() == state;
    }

    // Boots and steps until the first level waits in the main menu.
    void BootToFirstLevel() {
        Boot();
        if (!RunUntil([&] { return Loader().LoadedLevel() && StateIs(GameState::MainMenu); })) {
            throw std::runtime_error("the first level did not load");
        }
    }
    // The loaded level with its objects and its completion check taken away: the level's ground
    // (its environment's) for what a test places there, never won on its own.
    engine::Entity& EmptyLevel() {
        engine::Entity* level = Loader().LoadedLevel();
        if (!level) throw std::runtime_error("no level is loaded");
        for (engine::Transform* child : level->GetTransform().Children()) child->GetEntity().Destroy();
        if (auto* completion = level->GetComponent<LevelCompleteController>()) level->DestroyComponent(*completion);
        Step();
        return *level;
    }

private:
    testing_support::TempContentFolder _data;
    SessionOptions _options;
    std::unique_ptr<GameSession> _session;
    EventLog* _events = nullptr;
};

}  // namespace game::testing_game
