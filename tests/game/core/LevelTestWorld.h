/*
 * Runs the real game without a window for tests and offers the pieces they need: recorders for
 * loading events and log lines, and builders for sequences and JSON texts. A test calls Boot
 * first, since the project services and the event recorder exist only after it, then steps frames
 * until a condition holds. Content written to the test folder is used once UseTestContent has
 * mounted it. The data folder is new for each world, so no saved progress passes from one test to
 * another.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/base/EventManager.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/core/LevelManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/session/GameSession.h"
#include "tests/engine/content/TempContentFolder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::testing_levels {

// Records the level-loading events with the game time and what was loaded when each came.
class LoadingRecorder : public engine::Component {
public:
    struct Entry {
        EventName name;
        double gameTime;
        std::string level;        // the loaded level's name at that moment
        bool oldLevelsGone;       // no other level root under the content parent
    };

    // Record uses this pointer without a null check, so it has to be set before the first
    // subscribed event arrives.
    void Construct(ContentLoader& contentLoader) { _contentLoader = &contentLoader; }
    void OnCreated() override {
        EventManager::Subscribe(EventName::LevelLoadingStart, this, &LoadingRecorder::OnLevelLoadingStart);
        EventManager::Subscribe(EventName::Reset, this, &LoadingRecorder::OnReset);
        EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &LoadingRecorder::OnLevelLoadingCompleted);
    }

    std::vector<Entry> entries;

    // Lets a test note entries.size() and later read just what came after it. A start at or past
    // the end gives an empty list.
    std::vector<EventName> NamesFrom(size_t first) const {
        std::vector<EventName> names;
        for (size_t i = first; i < entries.size(); ++i) names.push_back(entries[i].name);
        return names;
    }
    int Count(EventName name) const {
        int count = 0;
        // The comparison counts as 1 or 0, so the sum is the number of matches.
        for (const Entry& entry : entries) count += entry.name == name;
        return count;
    }

private:
    void Record(EventName name) {
        engine::Entity* level = _contentLoader->LoadedLevel();
        // Stays true when there is no content parent. The current level and the loaded environment
        // are both allowed under the parent; any other child counts as left over from an earlier
        // load.
        bool alone = true;
        if (engine::Transform* parent = _contentLoader->ContentParent()) {
            for (engine::Transform* child : parent->Children()) {
                engine::Entity& entity = child->GetEntity();
                if (&entity != level && &entity != _contentLoader->LoadedEnvironment()) alone = false;
            }
        }
        // With no level loaded the name is recorded as empty, so entries can be compared without a
        // null case.
        entries.push_back({name, GetTime().GameTime(), level ? level->Name() : "", alone});
    }
    void OnLevelLoadingStart() { Record(EventName::LevelLoadingStart); }
    void OnReset() { Record(EventName::Reset); }
    void OnLevelLoadingCompleted() { Record(EventName::LevelLoadingCompleted); }

    ContentLoader* _contentLoader = nullptr;
};

// Records what is logged while it lives.
class LogRecorder {
public:
    LogRecorder() {
        // The sink captures this, so the recorder must stay at one address. That is why copying is
        // deleted, which also rules out moving, and why the destructor removes the sink.
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            // The view is only borrowed for the call, so the text is copied into a string.
            messages.push_back({level, std::string(text)});
        });
    }
    ~LogRecorder() { engine::Log::RemoveSink(_sink); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    struct Message {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Message> messages;

    // The level must match exactly but the text only in part, so a test need not repeat the full
    // message.
    bool Contains(engine::LogLevel level, const std::string& part) const {
        for (const Message& message : messages) {
            if (message.level == level && message.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    int _sink = 0;
};

// A headless run of the whole game in a fresh data folder, with a folder of its own for content
// that tests fill and mount over the game's levels and environments.
class LevelTestWorld {
public:
    LevelTestWorld() : _session(std::make_unique<GameSession>(Options(_data.Path()))) {}
    // The session goes first, while the folders it works with still exist.
    ~LevelTestWorld() { _session.reset(); }

    static SessionOptions Options(const std::filesystem::path& dataDir) {
        SessionOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        return options;
    }

    engine::World& World() { return _session->GetWorld(); }
    const testing_support::TempContentFolder& Content() const { return _content; }

    // The project context and the start scene; the game scene loads once frames run.
    void Boot() {
        _session->Boot();
        // Sits in the persistent scene so that it outlives the scene changes it records. It is
        // added after Boot, so events raised during Boot itself are not in its list.
        recorder = &World().PersistentScene().CreateEntity("Recorder").AddComponent<LoadingRecorder>();
    }
    // Levels and environments then come from the test's own folder.
    void UseTestContent() {
        Loader().Assets().Mount("Levels", _content.Path() / "levels");
        Loader().Assets().Mount("Environments", _content.Path() / "environments");
    }

    template <typename T>
    T& Project() {
        return World().ProjectContainer().Resolve<T>("test");
    }
    ContentLoader& Loader() { return Project<ContentLoader>(); }
    LevelManager& Levels() { return Project<LevelManager>(); }
    GameSaveManager& Save() { return Project<GameSaveManager>(); }
    // A pointer, because the search can come up empty while the game scene has not loaded yet.
    GameStateManager* StateManager() { return World().FindFirstOfType<GameStateManager>(true); }

    void Step() { _session->Step(); }
    // Runs frames until the predicate holds; false after a simulated minute.
    bool RunUntil(const std::function<bool()>& done) {
        // The condition is tested before each step, so one that already holds costs no frame. It
        // is tested once more after the last step.
        for (int frame = 0; frame < 3600; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool RunUntilLoads(int completed) {
        // Counts all loads since Boot, not new ones: to wait for a second load, pass 2.
        return RunUntil([&] { return recorder->Count(EventName::LevelLoadingCompleted) >= completed; });
    }
    // Walks the save one level at a time with the game's own calls. At most one of the two loops
    // does any work, and a level already reached changes nothing.
    void SetOverallLevel(int level) {
        while (Save().OverallLevel() < level) Save().IncreaseLevel();
        while (Save().OverallLevel() > level) Save().DecreaseLevel();
    }

    LoadingRecorder* recorder = nullptr;

private:
    // The folders are declared before the session because the constructor passes the data path to
    // it, and members are initialised in this order.
    testing_support::TempContentFolder _data;
    testing_support::TempContentFolder _content;
    std::unique_ptr<GameSession> _session;
};

inline LevelEntry Entry(const std::string& key, LevelType type = LevelType::Default) { return {key, type}; }

inline LevelSequence Sequence(std::vector<LevelEntry> tutorial, std::vector<LevelEntry> starting,
                              std::vector<LevelEntry> repeating, std::vector<std::string> environments,
                              int interval = 1) {
    LevelSequence sequence;
    sequence.TutorialLevels = std::move(tutorial);
    sequence.StartingLevels = std::move(starting);
    sequence.RandomLevels = std::move(repeating);
    for (const std::string& key : environments) sequence.EnvironmentDatas.push_back(EnvironmentData::FromKey(key));
    // Stored as given, without going through SetEnvironmentChangeInterval.
    sequence.EnvironmentChangeInterval = interval;
    return sequence;
}

// A small valid level with one enemy, optionally asking for its own environment.
inline std::string LevelText(const std::string& type = "Default", const std::string& customEnvironment = "") {
    // The comma belongs to the optional field, so the JSON stays valid when the field is left out.
    std::string custom = customEnvironment.empty() ? "" : "\"customEnvironment\": \"" + customEnvironment + "\",";
    // The arguments are pasted in unescaped, so they must not contain quotes or backslashes.
    return "{\"type\": \"" + type + "\", " + custom +
           R"("player": {"template": "Player/Hero", "position": [0, 0, 0]},
              "objects": [{"template": "Enemies/Swordsman", "position": [0, 0, 8], "tuning": {"health": 90}},
                          {"template": "Pickups/Coin", "name": "FirstCoin", "position": [1, 0.5, 3]}]})";
}

// The colour is a piece of JSON with its brackets, not a plain string, so a test can also put a
// malformed value here.
inline std::string EnvironmentText(const std::string& skyColour = "[0.2, 0.4, 0.8]") {
    return R"({"sky": {"colour": )" + skyColour + R"(}, "ambient": [0.4, 0.4, 0.5],
              "directionalLight": {"direction": [0, -1, 0.5], "colour": [1, 1, 0.9], "intensity": 1.2},
              "geometry": [{"name": "Ground", "position": [0, -0.5, 0], "size": [10, 1, 40]}]})";
}

}  // namespace game::testing_levels
