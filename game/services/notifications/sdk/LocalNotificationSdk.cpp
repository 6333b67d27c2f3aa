/*
 * Keeps pending notifications in memory and records an event for each schedule, cancel and
 * delivery.
 */
#include "game/services/notifications/sdk/LocalNotificationSdk.h"

#include "game/services/core/DateTimeText.h"

#include <algorithm>

namespace game {

void LocalNotificationSdk::Schedule(const LocalNotification& notification) {
    // Dropping the old entry first keeps at most one per id; the new one goes to the end.
    std::erase_if(_pending, [&notification](const LocalNotification& p) { return p.Id == notification.Id; });
    _pending.push_back(notification);
    _events.Add({{"event", "schedule"},
                 {"id", notification.Id},
                 {"title", notification.Title},
                 {"body", notification.Body},
                 {"fire_at", FormatGeneralDateTime(notification.FireAt)}});
}

void LocalNotificationSdk::CancelAll() {
    // Recorded before the clear, so the event carries the number of notifications dropped.
    _events.Add({{"event", "cancel_all"}, {"pending", _pending.size()}});
    _pending.clear();
}

void LocalNotificationSdk::Delivered(const std::string& id) {
    std::erase_if(_pending, [&id](const LocalNotification& p) { return p.Id == id; });
    _events.Add({{"event", "shown"}, {"id", id}});
}

}  // namespace game
