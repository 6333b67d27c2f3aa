#pragma once

#include "game/services/core/ServicesClock.h"

namespace game {

class DateTimeExtensions {
public:
    // Seconds from midnight of 1 January of year 1 to the given local date and time.
    static double TotalSeconds(LocalDateTime dateTime);
};

}  // namespace game
