#pragma once

#include "game/services/core/ServicesClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Dates as the services store them in the preferences, in the device culture the game runs with
// (month/day/year, 12-hour clock): "3/7/2026" and "3/7/2026 9:05:00 PM".
std::string FormatShortDate(LocalDate date);
std::optional<LocalDate> ParseShortDate(std::string_view text);
std::string FormatGeneralDateTime(LocalDateTime dateTime);
// Accepts the general format, and a short date alone (midnight).
std::optional<LocalDateTime> ParseGeneralDateTime(std::string_view text);

// Midnight of 1 January of year 1: what an unreadable stored date reads as.
LocalDateTime SmallestDateTime();

}  // namespace game
