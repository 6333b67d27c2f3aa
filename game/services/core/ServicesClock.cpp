/*
 * Gives local time in whole seconds, from the fixed value when one is set.
 */
#include "game/services/core/ServicesClock.h"

#include <ctime>

namespace game {

LocalDateTime ServicesClock::Now() const { return _fixed ? *_fixed : SystemLocalNow(); }

// This also freezes a clock that was following the system.
void ServicesClock::Advance(std::chrono::seconds by) { _fixed = Now() + by; }

LocalDateTime ServicesClock::SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0: 126 and 2 give March 2026.
    const local_days date{year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                          day(static_cast<unsigned>(local.tm_mday))};
    return date + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

}  // namespace game
