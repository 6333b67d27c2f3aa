/*
 * Reads the daily reward calendar from JSON and checks it against the reward catalogue.
 * LoadDefault calls Load, which parses the file and passes its root to Read; Read checks the
 * fields and has ReadDay turn each entry into a Day. Record names are looked up here, at load
 * time, so that later code can find them in the same catalogue. Read reports bad content by
 * exception, and Load turns that into a logged error and an empty calendar.
 */
#include "game/progression/daily/DailyRewardCalendar.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Returns the name and not the record: a Day stores names, which are looked up again when the day
// is shown or paid.
std::string CurrencyRecord(const engine::ContentNode& node, const RewardCatalogue& catalogue) {
    const std::string name = node.AsString();
    if (!catalogue.Currency(name)) {
        node.Fail("no currency reward \"" + name + "\" in " + RewardCatalogue::kDefaultFile);
    }
    return name;
}

DailyRewardCalendar::Day ReadDay(const engine::ContentNode& node, const RewardCatalogue& catalogue) {
    node.RequireOnly({"reward", "keys", "skins", "fallback"});
    DailyRewardCalendar::Day day;
    // Each Has adds 0 or 1, so a day with both \"keys\" and \"skins\" gives 2 and an empty day 0;
    // both are refused.
    const int kinds = node.Has("reward") + node.Has("keys") + node.Has("skins");
    if (kinds != 1) node.Fail("expected exactly one of \"reward\", \"keys\" and \"skins\"");
    if (node.Has("reward")) {
        if (node.Has("fallback")) node.Member("fallback").Fail("a currency day needs no fallback");
        day.RewardName = CurrencyRecord(node.Member("reward"), catalogue);
        return day;
    }
    if (node.Has("keys")) {
        day.Keys = node.Int("keys");
        if (day.Keys < 1) node.Member("keys").Fail("must be at least 1");
    } else {
        const engine::ContentNode skins = node.Member("skins");
        for (const engine::ContentNode& skin : skins.Elements()) {
            const std::string name = skin.AsString();
            if (!catalogue.Skin(name)) skin.Fail("no skin reward \"" + name + "\" in " + RewardCatalogue::kDefaultFile);
            day.SkinNames.push_back(name);
        }
        if (day.SkinNames.empty()) skins.Fail("must name at least one skin reward");
    }
    // Reached by key and skin days alone. RewardName holds their fallback, so IsKeys and IsSkin
    // have to be asked before it is taken for the day's own reward.
    day.RewardName = CurrencyRecord(node.Member("fallback"), catalogue);
    return day;
}

}  // namespace

DailyRewardCalendar DailyRewardCalendar::Read(const engine::ContentNode& root, std::shared_ptr<RewardCatalogue> catalogue) {
    root.RequireOnly({"opensFromLevel", "multiplier", "days"});
    DailyRewardCalendar calendar;
    calendar.Catalogue = std::move(catalogue);
    calendar.OpensFromLevel = root.Int("opensFromLevel", 0);
    if (calendar.OpensFromLevel < 0) root.Member("opensFromLevel").Fail("must not be negative");
    if (auto multiplier = root.Find("multiplier")) {
        multiplier->RequireOnly({"start", "end"});
        // A bound left out keeps the calendar's own default, and the checks below run on the
        // resulting pair. Equal bounds are accepted.
        calendar.MultiplierStart = multiplier->Int("start", calendar.MultiplierStart);
        calendar.MultiplierEnd = multiplier->Int("end", calendar.MultiplierEnd);
        if (calendar.MultiplierEnd < 2) multiplier->Member("end").Fail("must be at least 2");
        if (calendar.MultiplierStart < calendar.MultiplierEnd) multiplier->Member("start").Fail("must not be below \"end\"");
    }
    const engine::ContentNode days = root.Member("days");
    // Goes through calendar.Catalogue because the parameter was moved from above and is now null.
    for (const engine::ContentNode& day : days.Elements()) calendar.Days.push_back(ReadDay(day, *calendar.Catalogue));
    if (calendar.Days.empty()) days.Fail("must hold at least one day");
    return calendar;
}

DailyRewardCalendar DailyRewardCalendar::Load(const std::filesystem::path& file, std::shared_ptr<RewardCatalogue> catalogue) {
    nlohmann::ordered_json document;
    std::string error;
    if (!engine::ReadJsonFile(file, document, error)) {
        engine::Log::Error("daily reward: {}; there is no daily reward", error);
        // The empty calendar carries a new, empty catalogue, not the one passed in.
        return {};
    }
    try {
        return Read(engine::ContentNode(document, file.filename().string()), std::move(catalogue));
    } catch (const engine::ContentError& bad) {
        engine::Log::Error("daily reward: {}; there is no daily reward", bad.what());
        return {};
    }
}

DailyRewardCalendar DailyRewardCalendar::LoadDefault() {
    return Load(engine::ContentRoot::Path() / kDefaultFile,
                std::make_shared<RewardCatalogue>(RewardCatalogue::LoadDefault()));
}

}  // namespace game
