/*
 * Reads the texts and limits of the comeback notifications from JSON and checks them. Load parses
 * the file and Read validates the two sections. Every problem leaves as an engine::ContentError,
 * so a caller gets complete settings or none.
 */
#include "game/progression/comeback/ComebackNotificationSettings.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/json/SafeJson.h"

namespace game {

namespace {

ComebackNotificationSettings::Text ReadText(const engine::ContentNode& node) {
    ComebackNotificationSettings::Text text{node.String("title"), node.String("body")};
    // Only the body is checked for being empty; an empty title passes.
    if (text.Body.empty()) node.Member("body").Fail("must not be empty");
    return text;
}

// Both limits are themselves allowed. The error is raised on the member's own node, so it points
// to that field and not to the whole section.
double ReadNumber(const engine::ContentNode& node, const char* key, double least, double most) {
    const engine::ContentNode value = node.Member(key);
    const double number = value.AsNumber();
    if (number < least || number > most) {
        value.Fail("must be from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return number;
}

}  // namespace

ComebackNotificationSettings ComebackNotificationSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"dailyReward", "roomIncome"});
    ComebackNotificationSettings settings;
    const engine::ContentNode daily = root.Member("dailyReward");
    daily.RequireOnly({"title", "body", "hour"});
    settings.DailyReward = ReadText(daily);
    const engine::ContentNode hour = daily.Member("hour");
    settings.DailyRewardHour = hour.AsInt();
    if (settings.DailyRewardHour < 0 || settings.DailyRewardHour > 23) hour.Fail("must be from 0 to 23");
    const engine::ContentNode rooms = root.Member("roomIncome");
    rooms.RequireOnly({"title", "body", "afterHours", "leastCoins"});
    settings.RoomIncome = ReadText(rooms);
    // The upper limit is 720 hours, thirty days; 0 is accepted.
    settings.RoomIncomeAfterHours = ReadNumber(rooms, "afterHours", 0.0, 24.0 * 30.0);
    settings.RoomIncomeLeast = ReadNumber(rooms, "leastCoins", 1.0, 1e12);
    return settings;
}

ComebackNotificationSettings ComebackNotificationSettings::Load(const std::filesystem::path& vexaroContentFolder) {
    const std::filesystem::path file = vexaroContentFolder / kFileName;
    nlohmann::ordered_json document;
    std::string error;
    // There is no fallback to built-in values here: an unreadable file throws, and the caller has
    // to handle it.
    if (!engine::ReadJsonFile(file, document, error)) throw engine::ContentError(file.string(), "", error);
    return Read(engine::ContentNode(document, file.string()));
}

}  // namespace game
