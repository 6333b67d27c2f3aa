#pragma once

#include "game/services/core/SdkDispatcher.h"
#include "game/services/core/ServicesClock.h"
#include "game/services/notifications/sdk/LocalNotificationSdk.h"

#include <memory>

namespace game {

// Desktop notifications through libnotify, recorded as the local SDK records them. A desktop has
// no scheduler that outlives the game, so a notification shows when its time comes while the game
// still runs (in the background, say); one pending at quit is recorded and goes with the game.
class DesktopNotificationSdk : public LocalNotificationSdk {
public:
    // Nothing when there is no session bus or libnotify cannot start.
    static std::unique_ptr<DesktopNotificationSdk> Create(EventRecorder& recorder, SdkDispatcher& dispatcher,
                                                          const ServicesClock& clock);
    ~DesktopNotificationSdk() override;

    // A session bus is there to carry notifications.
    static bool HasSessionBus();

private:
    DesktopNotificationSdk(EventRecorder& recorder, SdkDispatcher& dispatcher, const ServicesClock& clock);
    void ShowDue();
    bool Show(const LocalNotification& notification);

    SdkDispatcher& _dispatcher;
    const ServicesClock& _clock;
    int _poller = 0;
};

}  // namespace game
