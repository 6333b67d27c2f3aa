#pragma once

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentAsset.h"
#include "game/core/level/LevelSequence.h"

namespace game {

// Reads the level sequence file and the type of every level it lists. Throws engine::ContentError
// naming the file and the field for a missing or mistyped field, a key without a file, an empty
// repeating list or rotation, or an interval below 1; a listed level's bad type names that
// level's file.
class LevelSequenceReader {
public:
    static LevelSequence Read(const engine::ContentAsset& asset, const engine::AssetLoader& assets);

private:
    static std::vector<LevelEntry> ReadLevels(const engine::ContentNode& list, const engine::AssetLoader& assets,
                                              bool required);
};

}  // namespace game
