/*
 * Passes schedule and cancel requests to the context's notification SDK, and asks it to clear
 * everything pending on creation and on each resume. Without a context, scheduling and cancelling
 * do nothing.
 */
#include "game/services/notifications/NotificationController.h"

#include "engine/log/Log.h"
#include "game/services/core/DateTimeText.h"
#include "game/services/core/GuardedSdkCall.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

void NotificationController::OnCreated() { CancelAllNotifications(); }

void NotificationController::OnApplicationPause(bool paused) {
    // Only a resume cancels; doing it on pause too could wipe what was just scheduled for the time
    // away.
    if (!paused) CancelAllNotifications();
}

void NotificationController::ScheduleNotification(const std::string& id, const std::string& title,
                                                  const std::string& body, LocalDateTime fireAt) {
    if (!_context) return;
    INotificationSdk& sdk = _context->Notifications();
    GuardedSdkCall("notifications", [&] { sdk.Schedule({id, title, body, fireAt}); });
    engine::Log::Info("[Vexaro SDK] Notification {} scheduled for {}", id, FormatGeneralDateTime(fireAt));
}

void NotificationController::CancelAllNotifications() {
    if (!_context) return;
    INotificationSdk& sdk = _context->Notifications();
    GuardedSdkCall("notifications", [&sdk] { sdk.CancelAll(); });
}

LocalDateTime NotificationController::Now() const {
    // Without a context the system clock answers, so callers still get a time.
    return _context ? _context->Clock().Now() : ServicesClock::SystemLocalNow();
}

}  // namespace game
