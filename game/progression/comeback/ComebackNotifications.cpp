/*
 * Each pause or quit ends in ScheduleAll, which takes the service's local time and asks it for up
 * to two notifications under fixed ids. The settings are loaded once, in the constructor. The
 * daily reward is scheduled whenever a notification service exists; the room income also needs a
 * MetaManager and enough whole coins.
 */
#include "game/progression/comeback/ComebackNotifications.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/World.h"
#include "game/common/formatting/TextFormattingExtensions.h"
#include "game/progression/meta/MetaManager.h"
#include "game/services/notifications/NotificationController.h"

#include <cmath>

namespace game {

namespace {

// The search resumes behind the inserted text, so an amount that itself held the placeholder could
// not loop forever.
std::string WithCoins(std::string text, const std::string& coins) {
    static constexpr std::string_view kPlace = "{coins}";
    for (size_t at = text.find(kPlace); at != std::string::npos; at = text.find(kPlace, at + coins.size())) {
        text.replace(at, kPlace.size(), coins);
    }
    return text;
}

}  // namespace

ComebackNotifications::ComebackNotifications()
    : _settings(ComebackNotificationSettings::Load(engine::ContentRoot::Path() / "Vexaro")) {}

void ComebackNotifications::OnApplicationPause(bool paused) {
    if (paused) ScheduleAll();
}

void ComebackNotifications::OnApplicationQuit() { ScheduleAll(); }

void ComebackNotifications::ScheduleAll() {
    NotificationController* notifications = NotificationController::Instance(GetWorld());
    if (!notifications) return;
    const LocalDateTime now = notifications->Now();
    // Flooring to the day drops the time: at 23:30 on the 5th, hour 9 means 09:00 on the 6th, 9.5
    // hours later.
    const LocalDate tomorrow = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    notifications->ScheduleNotification(kDailyRewardId, _settings.DailyReward.Title, _settings.DailyReward.Body,
                                        LocalDateTime(tomorrow) + std::chrono::hours(_settings.DailyRewardHour));

    const MetaManager* meta = _metaManager.Get();
    // Only whole coins count: 0.9 becomes 0 and stays below the default least of 1.
    const double coins = meta ? std::floor(meta->AccumulatedIncome()) : 0.0;
    if (coins < _settings.RoomIncomeLeast) return;
    const std::string amount = TextFormattingExtensions::GetNumberWithSuffix(coins);
    // Rounding to seconds keeps fractions of an hour: 0.5 becomes 1800 seconds.
    const auto after = std::chrono::seconds(std::lround(_settings.RoomIncomeAfterHours * 3600.0));
    notifications->ScheduleNotification(kRoomIncomeId, WithCoins(_settings.RoomIncome.Title, amount),
                                        WithCoins(_settings.RoomIncome.Body, amount), now + after);
}

}  // namespace game
