#pragma once

#include "game/base/Singleton.h"
#include "game/services/notifications/sdk/INotificationSdk.h"

#include <string>

namespace game {

class VexaroContext;

// The game's local notifications: the game schedules them as it goes to the background or closes,
// and they are all cancelled when it starts and whenever it comes back. Found through
// Singleton<NotificationController>::Instance.
class NotificationController : public Singleton<NotificationController> {
public:
    void Construct(VexaroContext& vexaroContext) { _context = &vexaroContext; }
    // The game starts: what the last run left pending goes.
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

    // Shows the notification at that local time; one of the same id is replaced.
    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                              LocalDateTime fireAt);
    void CancelAllNotifications();
    // The device's local time now.
    LocalDateTime Now() const;

private:
    VexaroContext* _context = nullptr;
};

}  // namespace game
