/*
 * Loads the review prompt's settings strictly: a bad file or value is refused with an error and
 * does not fall back to a default. Load parses the file and Read checks the fields.
 */
#include "game/services/review/StoreReviewSettings.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/json/SafeJson.h"

namespace game {

namespace {

int ReadAtLeast(const engine::ContentNode& root, const char* key, int least) {
    const engine::ContentNode node = root.Member(key);
    const int value = node.AsInt();
    if (value < least) node.Fail("must be " + std::to_string(least) + " or more");
    return value;
}

}  // namespace

StoreReviewSettings StoreReviewSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"firstAfterLevels", "levelsBetweenPrompts", "maxPrompts"});
    StoreReviewSettings settings;
    settings.FirstAfterLevels = ReadAtLeast(root, "firstAfterLevels", 1);
    // At least 1, so the next prompt always lies beyond the level of the last one.
    settings.LevelsBetweenPrompts = ReadAtLeast(root, "levelsBetweenPrompts", 1);
    // 0 is allowed and means the prompt is never due.
    settings.MaxPrompts = ReadAtLeast(root, "maxPrompts", 0);
    return settings;
}

StoreReviewSettings StoreReviewSettings::Load(const std::filesystem::path& vexaroContentFolder) {
    const std::filesystem::path file = vexaroContentFolder / kFileName;
    nlohmann::ordered_json document;
    std::string error;
    // The field name is empty because the error concerns the whole file.
    if (!engine::ReadJsonFile(file, document, error)) throw engine::ContentError(file.string(), "", error);
    return Read(engine::ContentNode(document, file.string()));
}

}  // namespace game
