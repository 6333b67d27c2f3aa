#pragma once

#include "game/services/core/SdkEventSink.h"
#include "game/services/notifications/sdk/INotificationSdk.h"

namespace game {

// Our own notification SDK for runs with no desktop to show them on (headless runs, tests): it
// keeps the pending notifications and records every schedule and cancel
// (analytics/notifications.jsonl).
class LocalNotificationSdk : public INotificationSdk {
public:
    explicit LocalNotificationSdk(EventRecorder& recorder) : _events(recorder) { _events.Open(); }

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    const std::vector<LocalNotification>& Pending() const override { return _pending; }

protected:
    // Takes the notification off the pending list and records that it was shown.
    void Delivered(const std::string& id);

private:
    SdkEventSink _events;
    std::vector<LocalNotification> _pending;
};

}  // namespace game
