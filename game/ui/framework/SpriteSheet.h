#pragma once

#include "engine/content/ContentNode.h"
#include "engine/render/SpriteCatalog.h"

#include <filesystem>

namespace game {

// The game's sprite keys ("Icons/Chest", "Icons/Pause", "Meta/Bed", ...) read from
// content/ui/Sprites.json into the UI's catalog: each key draws a built-in shape or an icon glyph.
class SpriteSheet {
public:
    static constexpr const char* kDefaultFile = "ui/Sprites.json";

    // Throws engine::ContentError naming the file and field at fault.
    static void Read(const engine::ContentNode& root, engine::SpriteCatalog& catalog);
    // A file that does not read is logged and leaves the catalog with what it had; false then.
    static bool Load(const std::filesystem::path& file, engine::SpriteCatalog& catalog);
    static bool LoadDefault(engine::SpriteCatalog& catalog);
};

}  // namespace game
