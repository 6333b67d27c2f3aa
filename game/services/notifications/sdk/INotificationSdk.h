#pragma once

#include "game/services/core/ServicesClock.h"

#include <string>
#include <vector>

namespace game {

// A notification the device shows at a local date and time, whether or not the game runs.
struct LocalNotification {
    std::string Id;
    std::string Title;
    std::string Body;
    LocalDateTime FireAt;
};

// The device's local notifications.
class INotificationSdk {
public:
    virtual ~INotificationSdk() = default;
    // Replaces a pending notification of the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual const std::vector<LocalNotification>& Pending() const = 0;
};

}  // namespace game
