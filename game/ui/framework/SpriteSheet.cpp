/*
 * Fills a sprite catalog from a JSON object that maps each key to a shape, an icon glyph or both.
 * LoadDefault leads to Load, which parses the file and passes it to Read; Read builds each entry
 * through ReadSprite and ReadIcon. A bad entry throws out of Read, and Load logs it and returns
 * false.
 */
#include "game/ui/framework/SpriteSheet.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "engine/render/FontAtlas.h"

#include <charconv>

namespace game {

namespace {

// An icon is the hex codepoint of a private-use glyph of the icon font ("f04c").
uint32_t ReadIcon(const engine::ContentNode& node) {
    const std::string text = node.AsString();
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must parse: "f04c" gives 0xf04c, while "0xf04c" stops at the x and is refused
    // because end falls short. Empty text gives an error from from_chars.
    if (error != std::errc() || end != text.data() + text.size() || !engine::FontAtlas::IsIconCodepoint(value)) {
        node.Fail("expected the hex codepoint of an icon, from e000 to f8ff");
    }
    return value;
}

engine::SpriteDef ReadSprite(const engine::ContentNode& node) {
    node.RequireOnly({"shape", "icon"});
    engine::SpriteDef sprite;
    if (std::optional<engine::ContentNode> shape = node.Find("shape")) {
        sprite.Shape = shape->AsString();
        if (!engine::SpriteCatalog::IsShape(sprite.Shape)) shape->Fail("not a built-in shape");
    }
    if (std::optional<engine::ContentNode> icon = node.Find("icon")) sprite.Icon = ReadIcon(*icon);
    // Icon 0 counts as no icon here, so an entry with neither field is refused.
    if (sprite.Shape.empty() && sprite.Icon == 0) node.Fail("needs a shape, an icon or both");
    return sprite;
}

}  // namespace

void SpriteSheet::Read(const engine::ContentNode& root, engine::SpriteCatalog& catalog) {
    root.RequireOnly({"sprites"});
    const engine::ContentNode sprites = root.Member("sprites");
    // Checked before the loop because items() on a JSON array would also iterate, with the indices
    // as keys.
    if (!sprites.IsObject()) sprites.Fail("expected an object of sprite keys");
    // Entries go into a copy that replaces the catalog only after the last one is read, so a throw
    // midway leaves the caller's catalog as it was.
    engine::SpriteCatalog read = catalog;
    for (const auto& [key, value] : sprites.Value().items()) {
        if (key.empty()) sprites.Fail("a sprite key is empty");
        read.Add(key, ReadSprite(sprites.Member(key)));
    }
    catalog = std::move(read);
}

bool SpriteSheet::Load(const std::filesystem::path& file, engine::SpriteCatalog& catalog) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("sprites: {}; only the built-in shapes are known", error);
        return false;
    }
    try {
        Read(engine::ContentNode(document, file.filename().string()), catalog);
        return true;
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("sprites: {}; only the built-in shapes are known", bad.what());
        return false;
    }
}

bool SpriteSheet::LoadDefault(engine::SpriteCatalog& catalog) {
    return Load(engine::ContentRoot::Path() / kDefaultFile, catalog);
}

}  // namespace game
