#pragma once

#include "game/core/level/EnvironmentData.h"
#include "game/core/level/LevelType.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// A level of a list: its key ("Levels/Tutorial_01") and the type its file gives it.
struct LevelEntry {
    std::string Key;
    LevelType Type = LevelType::Default;

    friend bool operator==(const LevelEntry&, const LevelEntry&) = default;
};

// The order in which levels are played and environments change. Tutorial levels first, once each;
// then the starting levels, once each; then the repeating list, in order, for ever. Each
// environment lasts EnvironmentChangeInterval levels, and the rotation repeats. A debug level or
// environment, when set, is used every time.
struct LevelSequence {
    std::vector<LevelEntry> TutorialLevels;
    std::vector<LevelEntry> StartingLevels;
    std::vector<LevelEntry> RandomLevels;
    std::vector<EnvironmentData> EnvironmentDatas;
    int EnvironmentChangeInterval = 1;
    std::string DebugLevel;
    std::optional<EnvironmentData> DebugEnvironment;
};

}  // namespace game
