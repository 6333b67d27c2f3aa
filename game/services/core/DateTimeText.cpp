/*
 * Converts between calendar values and month/day/year text. Both parsers trim the input and then
 * pass one string_view by reference through small readers that cut what they consumed off its
 * front, so the text left over tells the parser whether to finish, read on or refuse.
 */
#include "game/services/core/DateTimeText.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace game {

namespace {

using namespace std::chrono;

// Reads a run of digits; false when there is none.
bool ReadNumber(std::string_view& text, int& value) {
    // from_chars skips no spaces and takes no plus sign. On a number too large for int it reports
    // an error, and the text is left as it was.
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || next == text.data()) return false;
    text.remove_prefix(static_cast<size_t>(next - text.data()));
    return true;
}

bool Expect(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<LocalDate> ReadDate(std::string_view& text) {
    int m = 0, d = 0, y = 0;
    if (!ReadNumber(text, m) || !Expect(text, '/') || !ReadNumber(text, d) || !Expect(text, '/') ||
        !ReadNumber(text, y)) {
        return std::nullopt;
    }
    // ok() refuses dates that don't exist, such as 2/30/2026. The year is checked on the int
    // itself because chrono's year type has a narrower range and may hold another value once y is
    // outside it.
    const year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
    if (y < 1 || y > 9999 || !date.ok()) return std::nullopt;
    return local_days(date);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FormatShortDate(LocalDate date) {
    const year_month_day ymd(date);
    return fmt::format("{}/{}/{}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       static_cast<int>(ymd.year()));
}

std::optional<LocalDate> ParseShortDate(std::string_view text) {
    text = Trim(text);
    auto date = ReadDate(text);
    // Leftover text is refused, so "3/7/2026 9:05:00 PM" is not a short date.
    if (!date || !text.empty()) return std::nullopt;
    return date;
}

std::string FormatGeneralDateTime(LocalDateTime dateTime) {
    const LocalDate date = floor<days>(dateTime);
    // floor rounds towards the earlier day, so the time of day is not negative even for dates
    // before 1970.
    const hh_mm_ss<seconds> time(dateTime - date);
    const int hour = static_cast<int>(time.hours().count());
    // Hour 0 shows as 12 AM, 12 as 12 PM and 21 as 9 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{} {}:{:02}:{:02} {}", FormatShortDate(date), hour12, time.minutes().count(),
                       time.seconds().count(), hour < 12 ? "AM" : "PM");
}

std::optional<LocalDateTime> ParseGeneralDateTime(std::string_view text) {
    text = Trim(text);
    auto date = ReadDate(text);
    if (!date) return std::nullopt;
    if (text.empty()) return LocalDateTime(*date);
    int h = 0, m = 0, s = 0;
    if (!Expect(text, ' ') || !ReadNumber(text, h) || !Expect(text, ':') || !ReadNumber(text, m) ||
        !Expect(text, ':') || !ReadNumber(text, s)) {
        return std::nullopt;
    }
    // Trimming makes the space before the marker optional. With no marker at all the hour is read
    // on the 24-hour clock.
    text = Trim(text);
    if (text == "AM" || text == "PM") {
        if (h < 1 || h > 12) return std::nullopt;
        // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 9 PM gives 21.
        h = h % 12 + (text == "PM" ? 12 : 0);
    } else if (!text.empty()) {
        return std::nullopt;
    }
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return LocalDateTime(*date) + hours(h) + minutes(m) + seconds(s);
}

LocalDateTime SmallestDateTime() { return LocalDateTime(local_days(year(1) / January / 1)); }

}  // namespace game
