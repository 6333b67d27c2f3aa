/*
 * Turns the level-end content file into a LevelEndSettings, starting from built-in values and
 * overwriting those the file gives. Load reads the JSON and hands it to Read, which passes the
 * larger sections to a helper each and checks ranges as it goes. A bad value is raised as a
 * ContentError from the node at fault; Load logs it and returns the built-in values.
 */
#include "game/progression/completion/LevelEndSettings.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {

// Zero is accepted and means no delay; a missing key keeps the fallback.
float Seconds(const engine::ContentNode& node, std::string_view key, float fallback) {
    const float value = node.Number(key, fallback);
    if (value < 0.0f) node.Member(key).Fail("must not be negative");
    return value;
}

int Multiplier(const engine::ContentNode& node, std::string_view key, int fallback) {
    const int value = node.Int(key, fallback);
    // The claim pays the collected coins times the multiplier minus 1, so 0 would take coins away:
    // 30 * (0 - 1) = -30. A value of 1 pays nothing extra.
    if (value < 1) node.Member(key).Fail("must be at least 1");
    return value;
}

// Names must match exactly, case included: "InOutSine" is found, "inoutsine" is not. Fail does not
// return, which is why nothing follows it at the end.
engine::Ease ReadEase(const engine::ContentNode& node) {
    static constexpr std::array<std::pair<std::string_view, engine::Ease>, 7> kEases{{
        {"Linear", engine::Ease::Linear},
        {"InOutQuad", engine::Ease::InOutQuad},
        {"InOutCubic", engine::Ease::InOutCubic},
        {"InOutSine", engine::Ease::InOutSine},
        {"OutQuad", engine::Ease::OutQuad},
        {"InQuad", engine::Ease::InQuad},
        {"OutSine", engine::Ease::OutSine},
    }};
    const std::string name = node.AsString();
    for (const auto& [known, ease] : kEases) {
        if (name == known) return ease;
    }
    node.Fail("unknown ease \"" + name + "\"");
}

void ReadLevelComplete(const engine::ContentNode& node, LevelEndSettings& settings) {
    node.RequireOnly({"levelsWithMultiplyBlocksOffer", "openDelaySeconds", "baseUiDelaySeconds",
                      "nextLevelButtonDelaySeconds", "hideSeconds", "rewardButtonMultiplier"});
    if (auto levels = node.Find("levelsWithMultiplyBlocksOffer")) {
        // A list in the file replaces the built-in one instead of adding to it, so an empty list
        // leaves no levels; without the key the built-in list stays.
        settings.LevelsWithMultiplyBlocksOffer.clear();
        for (const engine::ContentNode& level : levels->Elements()) {
            const int number = level.AsInt();
            // The same counting as on the level-complete screen, where the first level is 1.
            if (number < 1) level.Fail("level numbers start at 1");
            settings.LevelsWithMultiplyBlocksOffer.push_back(number);
        }
    }
    settings.OpenDelaySeconds = Seconds(node, "openDelaySeconds", settings.OpenDelaySeconds);
    settings.BaseUiDelaySeconds = Seconds(node, "baseUiDelaySeconds", settings.BaseUiDelaySeconds);
    settings.NextLevelButtonDelaySeconds =
        Seconds(node, "nextLevelButtonDelaySeconds", settings.NextLevelButtonDelaySeconds);
    settings.HideSeconds = Seconds(node, "hideSeconds", settings.HideSeconds);
    settings.RewardButtonMultiplier = Multiplier(node, "rewardButtonMultiplier", settings.RewardButtonMultiplier);
}

void ReadPointer(const engine::ContentNode& node, LevelEndSettings& settings) {
    node.RequireOnly({"from", "to", "seconds", "ease"});
    settings.PointerFrom = node.Number("from", settings.PointerFrom);
    settings.PointerTo = node.Number("to", settings.PointerTo);
    settings.PointerSeconds = node.Number("seconds", settings.PointerSeconds);
    // Unlike the delays read through Seconds, 0 is refused here: this is the time of one sweep,
    // and the pointer needs some time to cross the bar.
    if (settings.PointerSeconds <= 0.0f) node.Member("seconds").Fail("must be above 0");
    if (auto ease = node.Find("ease")) settings.PointerEase = ReadEase(*ease);
}

void ReadMultiplierBar(const engine::ContentNode& node, LevelEndSettings& settings) {
    node.RequireOnly({"zones", "outsideMultiplier", "pointer"});
    if (auto zones = node.Find("zones")) {
        // Built-in zones are dropped as a whole once the file has its own; with an empty list the
        // outside multiplier applies everywhere.
        settings.Zones.clear();
        for (const engine::ContentNode& zoneNode : zones->Elements()) {
            zoneNode.RequireOnly({"from", "to", "multiplier"});
            // The borders have no fallback, while a zone without a multiplier gets 2.
            MultiplierZone zone{zoneNode.Number("from"), zoneNode.Number("to"), Multiplier(zoneNode, "multiplier", 2)};
            // A zone from 100 to 100 could never hold the pointer, since the test is from <= x <
            // to. Zones are kept in file order, which decides between overlapping ones.
            if (zone.To <= zone.From) zoneNode.Member("to").Fail("must be above \"from\"");
            settings.Zones.push_back(zone);
        }
    }
    settings.OutsideMultiplier = Multiplier(node, "outsideMultiplier", settings.OutsideMultiplier);
    if (auto pointer = node.Find("pointer")) ReadPointer(*pointer, settings);
}

}  // namespace

// Every section is optional, and a missing one keeps its built-in values. The result is a local
// value, so an error thrown halfway hands no partly filled settings to the caller.
LevelEndSettings LevelEndSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"levelComplete", "multiplierBar", "rewardPopup", "levelFailed"});
    LevelEndSettings settings;
    if (auto node = root.Find("levelComplete")) ReadLevelComplete(*node, settings);
    if (auto node = root.Find("multiplierBar")) ReadMultiplierBar(*node, settings);
    if (auto node = root.Find("rewardPopup")) {
        node->RequireOnly({"delayBeforeShowRejectButton"});
        settings.DelayBeforeShowRejectButton =
            Seconds(*node, "delayBeforeShowRejectButton", settings.DelayBeforeShowRejectButton);
    }
    if (auto node = root.Find("levelFailed")) {
        node->RequireOnly({"time", "delayBeforeShow"});
        settings.FailedTime = node->Number("time", settings.FailedTime);
        // This time must be above 0, while the delay before showing may be 0.
        if (settings.FailedTime <= 0.0f) node->Member("time").Fail("must be above 0");
        settings.FailedDelayBeforeShow = Seconds(*node, "delayBeforeShow", settings.FailedDelayBeforeShow);
    }
    return settings;
}

// Settings are taken whole or not at all: a file with a good "hideSeconds" but an
// "outsideMultiplier" of 0 yields the built-in value for both. An unreadable file ends the same
// way, so the caller gets usable settings in either case.
LevelEndSettings LevelEndSettings::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("level end settings: {}; the built-in values are used", error);
        return {};
    }
    try {
        // The file name goes along as the root node's name, without its folder.
        return Read(engine::ContentNode(document, file.filename().string()));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("level end settings: {}; the built-in values are used", bad.what());
        return {};
    }
}

// The path is built from the content root on each call, and nothing is cached, so a second call
// reads the file again.
LevelEndSettings LevelEndSettings::LoadDefault() {
    return Load(engine::ContentRoot::Path() / kDefaultFile);
}

}  // namespace game
