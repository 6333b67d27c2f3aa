/*
 * Turns the chest mini-game's JSON into checked settings and resolves its prize table names
 * against the reward catalogue. Load parses the file and hands the document to Read, which checks
 * one field after another and stops at the first that fails. Read lets that error out to its
 * caller, while Load logs it and falls back to the default settings, so a bad file costs the
 * prizes but still leaves a usable chest count and delays.
 */
#include "game/progression/chests/ChestSettings.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "game/progression/rewards/RewardCatalogue.h"

#include <string_view>

namespace game {

namespace {

// Copies the table out of the catalogue, so the settings own their prizes. LoadDefault depends on
// this, since its catalogue is a temporary that is gone once Load has returned.
std::vector<ChestRewardData> Table(const engine::ContentNode& root, std::string_view key, const RewardCatalogue& catalogue) {
    const engine::ContentNode node = root.Member(key);
    const std::string name = node.AsString();
    const std::vector<ChestRewardData>& table = catalogue.ChestTable(name);
    if (table.empty()) node.Fail("no prize table \"" + name + "\" in " + RewardCatalogue::kDefaultFile);
    return table;
}

SkinType ReadSkinType(const engine::ContentNode& node) {
    const std::string name = node.AsString();
    if (name == "Weapon") return SkinType::Weapon;
    if (name == "Skin") return SkinType::Skin;
    node.Fail("expected \"Weapon\" or \"Skin\", found \"" + name + "\"");
}

float Seconds(const engine::ContentNode& node, std::string_view key, float fallback) {
    const float value = node.Number(key, fallback);
    if (value < 0.0f) node.Member(key).Fail("must not be negative");
    return value;
}

int AtLeastOne(const engine::ContentNode& node, std::string_view key, int fallback) {
    const int value = node.Int(key, fallback);
    if (value < 1) node.Member(key).Fail("must be at least 1");
    return value;
}

}  // namespace

ChestSettings ChestSettings::Read(const engine::ContentNode& root, const RewardCatalogue& catalogue) {
    root.RequireOnly({"tierOneAwards", "tierTwoAwards", "tierThreeAwards", "bestPrizeAwards", "bestPrizeSkinTypes",
                      "chestCount", "extraKeys", "delayUntilPulse", "delayUntilShow"});
    ChestSettings settings;
    settings.TierOneAwards = Table(root, "tierOneAwards", catalogue);
    settings.TierTwoAwards = Table(root, "tierTwoAwards", catalogue);
    settings.TierThreeAwards = Table(root, "tierThreeAwards", catalogue);
    settings.BestPrizeAwards = Table(root, "bestPrizeAwards", catalogue);
    if (auto types = root.Find("bestPrizeSkinTypes")) {
        // A list in the file replaces the built-in kinds instead of adding to them; without the
        // key both kinds stay.
        settings.BestPrizeSkinTypes.clear();
        for (const engine::ContentNode& type : types->Elements()) settings.BestPrizeSkinTypes.push_back(ReadSkinType(type));
    }
    settings.ChestCount = AtLeastOne(root, "chestCount", settings.ChestCount);
    settings.ExtraKeys = AtLeastOne(root, "extraKeys", settings.ExtraKeys);
    settings.DelayUntilPulse = Seconds(root, "delayUntilPulse", settings.DelayUntilPulse);
    settings.DelayUntilShow = Seconds(root, "delayUntilShow", settings.DelayUntilShow);
    // Compared after the defaults are filled in, so a file that sets only the pulse delay, to 3,
    // fails against the built-in 2. Equal delays pass.
    if (settings.DelayUntilShow < settings.DelayUntilPulse) {
        root.Member("delayUntilShow").Fail("must not be below \"delayUntilPulse\"");
    }
    return settings;
}

ChestSettings ChestSettings::Load(const std::filesystem::path& file, const RewardCatalogue& catalogue) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("chest mini-game: {}; its chests pay nothing", error);
        return {};
    }
    try {
        return Read(engine::ContentNode(document, file.filename().string()), catalogue);
    } catch (const engine::ContentError& bad) {
        // One bad field discards the whole file, including the values already read.
        engine::Log::Error("chest mini-game: {}; its chests pay nothing", bad.what());
        return {};
    }
}

ChestSettings ChestSettings::LoadDefault() {
    return Load(engine::ContentRoot::Path() / kDefaultFile, RewardCatalogue::LoadDefault());
}

}  // namespace game
