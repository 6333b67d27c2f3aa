#pragma once

#include "engine/content/AssetLoader.h"
#include "engine/content/ContentAsset.h"
#include "game/core/level/LevelFile.h"

#include <memory>

namespace game {

// Reads a level's content file. Every problem throws engine::ContentError naming the file and the
// field: a missing or mistyped field, an unknown field, an unknown level type, a custom
// environment that has no file, a template key without a category ("Enemies/..."), a level
// without an enemy, a non-finite number.
class LevelFileReader {
public:
    static constexpr const char* kEnemyCategory = "Enemies/";

    static LevelFile Read(std::shared_ptr<const engine::ContentAsset> asset, const engine::AssetLoader& assets);
    // Only the level's type, for the progress bar of levels not loaded yet.
    static LevelType ReadType(const engine::ContentAsset& asset);

private:
    static PlacedObject ReadObject(const engine::ContentNode& node);
    static AdPlacementSpot ReadAdPlacement(const engine::ContentNode& node);
};

}  // namespace game
