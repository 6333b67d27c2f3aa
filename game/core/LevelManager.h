#pragma once

#include "engine/core/Component.h"
#include "game/core/level/EnvironmentData.h"
#include "game/core/level/LevelSequence.h"
#include "game/core/level/LevelType.h"

#include <optional>
#include <string>

namespace game {

class GameSaveManager;
class ContentLoader;

// Decides which level and which environment load next, from the saved level counters and the
// level sequence (tutorial levels once each, starting levels once each, then the repeating list
// for ever; environments in rotation, each for EnvironmentChangeInterval levels).
class LevelManager : public engine::Component {
public:
    static constexpr const char* kDefaultSequenceKey = "Levels/LevelSequence";

    void Construct(GameSaveManager& gameSaveManager, ContentLoader& contentLoader);
    // Reads the sequence file named by SetSequenceKey, when one is named.
    void OnCreated() override;

    void SetSequenceKey(std::string key) { _sequenceKey = std::move(key); }
    // Reads a sequence file through the content loader's assets. Throws engine::ContentError.
    void LoadSequence(const std::string& key);
    void SetSequence(LevelSequence sequence);
    const LevelSequence& Sequence() const { return _sequence; }

    // The key of the level to load; empty when the lists hold none.
    std::string GetCurrentLevel() const;
    // The environment for the current level; nothing when the rotation is empty.
    std::optional<EnvironmentData> GetEnvironmentData() const;

    int TutorialLevelCount() const { return static_cast<int>(_sequence.TutorialLevels.size()); }
    int StartingLevelCount() const { return static_cast<int>(_sequence.StartingLevels.size()); }
    // The level the sequence plays at a 0-based overall level, and its type; the debug level
    // stands for every one when set.
    std::string LevelAt(int overallLevel) const;
    LevelType GetLevelType(int overallLevel) const;

    // Debug tools: a level or environment used every time; empty clears it.
    void SetDebugLevel(std::string key) { _sequence.DebugLevel = std::move(key); }
    void SetDebugEnvironment(std::optional<EnvironmentData> environment) {
        _sequence.DebugEnvironment = std::move(environment);
    }
    void SetEnvironmentChangeInterval(int interval);

private:
    const LevelEntry* EntryAt(int overallLevel) const;
    const LevelEntry* RandomEntry(int overallLevel) const;

    GameSaveManager* _gameSaveManager = nullptr;
    ContentLoader* _contentLoader = nullptr;
    std::string _sequenceKey;
    LevelSequence _sequence;
};

}  // namespace game
