/*
 * Reads the play order from the sequence document, checking that the keys it uses exist and
 * loading each listed level to learn its type. Read takes the three level lists, the environment
 * rotation, the change interval and the debug overrides in turn, and the first problem ends it
 * with an exception. A returned sequence therefore has at least one repeating level, at least one
 * environment and an interval of 1 or more.
 */
#include "game/core/level/LevelSequenceReader.h"

#include "game/core/level/LevelFileReader.h"

namespace game {

namespace {

std::string ExistingKey(const engine::ContentNode& node, const engine::AssetLoader& assets, const char* what) {
    const std::string key = node.AsString();
    // The word passed in what only completes the message, as in unknown level or unknown
    // environment.
    if (!assets.Exists(key)) node.Fail(std::string("unknown ") + what + " \"" + key + "\"");
    return key;
}

}  // namespace

std::vector<LevelEntry> LevelSequenceReader::ReadLevels(const engine::ContentNode& list,
                                                        const engine::AssetLoader& assets, bool required) {
    std::vector<LevelEntry> levels;
    for (const engine::ContentNode& node : list.Elements()) {
        const std::string key = ExistingKey(node, assets, "level");
        // The level's file is loaded here just for its type, so a bad type in a listed level stops
        // the whole sequence from being read. A key listed twice gives two entries and keeps both
        // places in the order.
        levels.push_back({key, LevelFileReader::ReadType(*assets.LoadNow(key))});
    }
    // Only the repeating list is read as required; empty tutorial or starting lists are accepted
    // and come back empty.
    if (required && levels.empty()) list.Fail("the list cannot be empty: it is played for ever");
    return levels;
}

LevelSequence LevelSequenceReader::Read(const engine::ContentAsset& asset, const engine::AssetLoader& assets) {
    const engine::ContentNode root = asset.Root();
    root.RequireOnly({"tutorialLevels", "startingLevels", "repeatingLevels", "environments",
                      "environmentChangeInterval", "debugLevel", "debugEnvironment"});
    LevelSequence sequence;
    sequence.TutorialLevels = ReadLevels(root.Member("tutorialLevels"), assets, false);
    sequence.StartingLevels = ReadLevels(root.Member("startingLevels"), assets, false);
    sequence.RandomLevels = ReadLevels(root.Member("repeatingLevels"), assets, true);

    const engine::ContentNode environments = root.Member("environments");
    for (const engine::ContentNode& node : environments.Elements()) {
        sequence.EnvironmentDatas.push_back(EnvironmentData::FromKey(ExistingKey(node, assets, "environment")));
    }
    if (sequence.EnvironmentDatas.empty()) environments.Fail("the rotation needs at least one environment");

    const engine::ContentNode interval = root.Member("environmentChangeInterval");
    sequence.EnvironmentChangeInterval = interval.AsInt();
    if (sequence.EnvironmentChangeInterval < 1) interval.Fail("at least 1 level shares an environment");

    // Empty debug keys mean "not set", so the file can keep the fields ready.
    if (std::optional<engine::ContentNode> debug = root.Find("debugLevel"); debug && !debug->AsString().empty()) {
        // A debug key that is set gets the same existence check as the lists, but the level's type
        // is not read.
        sequence.DebugLevel = ExistingKey(*debug, assets, "level");
    }
    if (std::optional<engine::ContentNode> debug = root.Find("debugEnvironment");
        debug && !debug->AsString().empty()) {
        sequence.DebugEnvironment = EnvironmentData::FromKey(ExistingKey(*debug, assets, "environment"));
    }
    return sequence;
}

}  // namespace game
