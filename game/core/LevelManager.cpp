/*
 * Turns the saved progress into a level key and an environment, using a sequence that is either
 * read from content or handed in. A debug value in the sequence goes before the normal choice. Two
 * lookups exist side by side: GetCurrentLevel follows the separate tutorial and starting counters
 * of the save, while LevelAt and GetLevelType work from an overall level number alone. Both end in
 * the same repeating list, which RandomEntry indexes by wrapping.
 */
#include "game/core/LevelManager.h"

#include "engine/log/Log.h"
#include "game/core/ContentLoader.h"
#include "game/core/level/LevelFacade.h"
#include "game/core/level/LevelSequenceReader.h"
#include "game/persistence/GameSaveManager.h"

namespace game {

namespace {

// The remainder that stays in 0..count-1 for negative values too.
int Wrap(int value, int count) {
    // In C++ the remainder takes the sign of the value: -1 % 3 is -1, which becomes 2 below. The
    // count must not be 0, so both callers return early on an empty list.
    const int remainder = value % count;
    return remainder < 0 ? remainder + count : remainder;
}

}  // namespace

void LevelManager::Construct(GameSaveManager& gameSaveManager, ContentLoader& contentLoader) {
    _gameSaveManager = &gameSaveManager;
    _contentLoader = &contentLoader;
}

void LevelManager::OnCreated() {
    if (!_sequenceKey.empty()) LoadSequence(_sequenceKey);
}

void LevelManager::LoadSequence(const std::string& key) {
    const engine::AssetLoader& assets = _contentLoader->Assets();
    SetSequence(LevelSequenceReader::Read(*assets.LoadNow(key), assets));
}

void LevelManager::SetSequence(LevelSequence sequence) {
    _sequence = std::move(sequence);
    // Sends the interval just moved in through its setter, so a loaded sequence gets the same
    // lower limit as a direct call.
    SetEnvironmentChangeInterval(_sequence.EnvironmentChangeInterval);
}

void LevelManager::SetEnvironmentChangeInterval(int interval) {
    if (interval < 1) engine::Log::Warning("environmentChangeInterval {} is below 1; 1 is used", interval);
    // GetEnvironmentData divides by this value, so 0 must not be stored.
    _sequence.EnvironmentChangeInterval = interval < 1 ? 1 : interval;
}

// Despite the name the choice is fixed by the level number. With 2 tutorial, 3 starting and 4
// repeating levels, overall level 10 gives 10 - 5 = 5, wrapped to index 1. The pointer leads into
// _sequence and does not survive its replacement.
const LevelEntry* LevelManager::RandomEntry(int overallLevel) const {
    if (_sequence.RandomLevels.empty()) return nullptr;
    const int count = static_cast<int>(_sequence.RandomLevels.size());
    return &_sequence.RandomLevels[Wrap(overallLevel - TutorialLevelCount() - StartingLevelCount(), count)];
}

std::string LevelManager::GetCurrentLevel() const {
    if (!_sequence.DebugLevel.empty()) return _sequence.DebugLevel;
    const GameSaveData& save = _gameSaveManager->Data();
    if (save.TutorialLevel < TutorialLevelCount()) return _sequence.TutorialLevels[std::max(save.TutorialLevel, 0)].Key;
    if (save.StartingLevel < StartingLevelCount()) return _sequence.StartingLevels[std::max(save.StartingLevel, 0)].Key;
    const LevelEntry* entry = RandomEntry(save.OverallLevel);
    if (!entry) {
        engine::Log::Error("No level to load: the repeating level list is empty");
        return {};
    }
    return entry->Key;
}

std::optional<EnvironmentData> LevelManager::GetEnvironmentData() const {
    if (_sequence.DebugEnvironment) return _sequence.DebugEnvironment;
    // A loaded level with an environment of its own overrides the rotation, so the answer can
    // change once a level is loaded.
    if (const LevelFacade* level = _contentLoader->LoadedLevelFacade(); level && level->CustomEnvironment()) {
        return level->CustomEnvironment();
    }
    if (_sequence.EnvironmentDatas.empty()) return std::nullopt;
    const int count = static_cast<int>(_sequence.EnvironmentDatas.size());
    // Integer division holds one environment for a whole interval: with interval 5 and 3
    // environments, overall level 17 gives 17 / 5 = 3, wrapped to index 0.
    return _sequence.EnvironmentDatas[Wrap(_gameSaveManager->OverallLevel() / _sequence.EnvironmentChangeInterval, count)];
}

// With 2 tutorial and 3 starting levels, 0 and 1 are tutorial, 2 to 4 starting, and 5 is the first
// of the repeating list. A negative number fails both range tests and wraps into that list as
// well.
const LevelEntry* LevelManager::EntryAt(int overallLevel) const {
    if (overallLevel >= 0 && overallLevel < TutorialLevelCount()) return &_sequence.TutorialLevels[overallLevel];
    const int starting = overallLevel - TutorialLevelCount();
    if (starting >= 0 && starting < StartingLevelCount()) return &_sequence.StartingLevels[starting];
    return RandomEntry(overallLevel);
}

std::string LevelManager::LevelAt(int overallLevel) const {
    if (!_sequence.DebugLevel.empty()) return _sequence.DebugLevel;
    const LevelEntry* entry = EntryAt(overallLevel);
    return entry ? entry->Key : std::string();
}

LevelType LevelManager::GetLevelType(int overallLevel) const {
    const std::string key = LevelAt(overallLevel);
    // The type is found by key, not by position, so a key present in several lists takes the type
    // of its first entry in this order. A debug level that no list holds gets Default.
    for (const auto* list : {&_sequence.TutorialLevels, &_sequence.StartingLevels, &_sequence.RandomLevels}) {
        for (const LevelEntry& entry : *list) {
            if (entry.Key == key) return entry.Type;
        }
    }
    return LevelType::Default;
}

}  // namespace game
