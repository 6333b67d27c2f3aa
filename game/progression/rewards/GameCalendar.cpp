/*
 * Answers which local day it is and turns days into save text and back. Today takes the fixed day
 * if there is one and otherwise asks the services' clock, or the system's when there is no
 * context. ParseDay reads back what DayText writes for years of four digits.
 */
#include "game/progression/rewards/GameCalendar.h"

#include "game/base/GameSystems.h"
#include "game/services/vexaro/VexaroContext.h"

#include <fmt/format.h>

#include <charconv>

namespace game {

namespace {

bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    for (const char c : text) {
        // from_chars alone would accept a minus sign, so "-7" is refused here.
        if (c < '0' || c > '9') return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

LocalDate GameCalendar::Today() {
    if (_fixedDay) return *_fixedDay;
    const LocalDate today = ClockToday();
    const GameSystems* systems = GameSystems::Of(GetWorld());
    // A world without game systems is treated like a headless run: the first answer is kept.
    if (!systems || systems->Headless()) _fixedDay = today;
    return today;
}

LocalDate GameCalendar::ClockToday() {
    if (VexaroContext* context = VexaroContext::Current()) return context->Clock().Today();
    // floor drops the time of day, so 23:59 still belongs to the day that began at midnight.
    return std::chrono::floor<std::chrono::days>(ServicesClock::SystemLocalNow());
}

std::string GameCalendar::DayText(LocalDate day) {
    const std::chrono::year_month_day date{day};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::optional<LocalDate> GameCalendar::ParseDay(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!ReadNumber(text.substr(0, 4), year) || !ReadNumber(text.substr(5, 2), month) ||
        !ReadNumber(text.substr(8, 2), day)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Well-formed digits may still name no day: 2026-02-30 ends here.
    if (!date.ok()) return std::nullopt;
    return LocalDate(date);
}

}  // namespace game
