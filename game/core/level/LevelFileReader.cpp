/*
 * Turns a content document into a LevelFile, checking fields as they are read and stopping at the
 * first problem through the Fail of the node concerned. Read takes the root's fields in order and
 * leaves objects and ad spots to ReadObject and ReadAdPlacement. Tuning values are not interpreted
 * here: they stay nodes into the document, which is why the result carries the document with it.
 */
#include "game/core/level/LevelFileReader.h"

namespace game {

namespace {

LevelType TypeOf(const engine::ContentNode& root) {
    const engine::ContentNode node = root.Member("type");
    const std::optional<LevelType> type = ParseLevelType(node.AsString());
    if (!type) {
        // Fail throws, so the dereference below is reached only when the name was recognised.
        node.Fail("unknown level type \"" + node.AsString() +
                  "\" (one of Default, WithChest, Archer, Bomber, BOOS_LEVEL, Swordman)");
    }
    return *type;
}

std::string TemplateKeyOf(const engine::ContentNode& node) {
    const engine::ContentNode field = node.Member("template");
    const std::string key = field.AsString();
    const size_t slash = key.find('/');
    // Both sides of the first slash must have text: "Swordsman", "/Swordsman" and "Enemies/" fail,
    // while "Enemies/Swordsman" passes with its slash at index 7.
    if (slash == std::string::npos || slash == 0 || slash + 1 == key.size()) {
        field.Fail("a template key is a category and a name, such as \"Enemies/Swordsman\"");
    }
    return key;
}

}  // namespace

LevelType LevelFileReader::ReadType(const engine::ContentAsset& asset) { return TypeOf(asset.Root()); }

LevelFile LevelFileReader::Read(std::shared_ptr<const engine::ContentAsset> asset, const engine::AssetLoader& assets) {
    const engine::ContentNode root = asset->Root();
    // Catches misspelt optional fields, which would otherwise look the same as fields left out.
    root.RequireOnly({"type", "customEnvironment", "player", "objects", "adPlacements"});
    LevelFile level;
    level.Key = asset->Key;
    level.Name = asset->Name;
    level.Type = TypeOf(root);
    if (std::optional<engine::ContentNode> custom = root.Find("customEnvironment")) {
        const std::string key = custom->AsString();
        if (!assets.Exists(key)) custom->Fail("unknown environment \"" + key + "\"");
        level.CustomEnvironment = EnvironmentData::FromKey(key);
    }
    level.Player = ReadObject(root.Member("player"));
    bool hasEnemy = false;
    for (const engine::ContentNode& node : root.Member("objects").Elements()) {
        level.Objects.push_back(ReadObject(node));
        // Searching backwards from position 0 can match only at the very start, so
        // "Enemies/Swordsman" counts and "Props/Enemies/Crate" does not. The player is read
        // separately and never counts as an enemy.
        hasEnemy = hasEnemy || level.Objects.back().Template.rfind(kEnemyCategory, 0) == 0;
    }
    if (!hasEnemy) root.Member("objects").Fail("a level needs at least one enemy (a template under Enemies/)");
    if (std::optional<engine::ContentNode> spots = root.Find("adPlacements")) {
        for (const engine::ContentNode& node : spots->Elements()) level.AdPlacements.push_back(ReadAdPlacement(node));
    }
    level.Source = std::move(asset);
    return level;
}

PlacedObject LevelFileReader::ReadObject(const engine::ContentNode& node) {
    node.RequireOnly({"template", "name", "position", "rotationY", "scale", "tuning"});
    PlacedObject object;
    object.Template = TemplateKeyOf(node);
    // An unnamed object takes the text after the last slash, so "Enemies/Swordsman" becomes
    // "Swordsman"; TemplateKeyOf has already made sure there is a slash.
    object.Name = node.String("name", object.Template.substr(object.Template.rfind('/') + 1));
    object.Position = node.Vec3("position");
    object.RotationY = node.Number("rotationY", 0.0f);
    // A missing scale keeps the default of 1 on each axis; a zero or negative axis is refused, so
    // an object cannot be flattened or mirrored this way.
    if (std::optional<engine::ContentNode> scale = node.Find("scale")) {
        object.Scale = scale->AsVec3();
        if (object.Scale.x <= 0.0f || object.Scale.y <= 0.0f || object.Scale.z <= 0.0f) {
            scale->Fail("scale must be positive on every axis");
        }
    }
    if (std::optional<engine::ContentNode> tuning = node.Find("tuning")) {
        if (!tuning->IsObject()) tuning->Fail("expected an object of tuning values");
        object.Tuning = *tuning;
    }
    return object;
}

AdPlacementSpot LevelFileReader::ReadAdPlacement(const engine::ContentNode& node) {
    node.RequireOnly({"position", "rotationY", "size"});
    AdPlacementSpot spot;
    spot.Position = node.Vec3("position");
    spot.RotationY = node.Number("rotationY", 0.0f);
    const engine::ContentNode size = node.Member("size");
    const std::vector<engine::ContentNode> sides = size.Elements();
    // The count has to be checked before the indexing below, which would read past the end of a
    // shorter array.
    if (sides.size() != 2) size.Fail("expected an array of 2 numbers (width, height)");
    spot.Size = {static_cast<float>(sides[0].AsNumber()), static_cast<float>(sides[1].AsNumber())};
    if (spot.Size.x <= 0.0f || spot.Size.y <= 0.0f) size.Fail("width and height must be positive");
    return spot;
}

}  // namespace game
