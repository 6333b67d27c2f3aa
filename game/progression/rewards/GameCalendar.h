#pragma once

#include "engine/core/Component.h"
#include "game/services/core/ServicesClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The local calendar day that the daily reward and the quests go by, read from the device's clock
// (the services' clock, which tests may fix). A game in a window asks the clock every time, so a
// game left open past midnight offers the new day at its next level load. A headless run reads the
// day once, at the first question, and keeps it to its end: a seeded run plays the same at any
// hour, and runs on one data folder on one day all see that day.
class GameCalendar : public engine::Component {
public:
    LocalDate Today();
    // From now on the day is this one, whatever the clock says (tests, tools).
    void SetToday(LocalDate day) { _fixedDay = day; }

    // A day as the save keeps it: "2026-03-07".
    static std::string DayText(LocalDate day);
    // Nothing for text that is not such a day.
    static std::optional<LocalDate> ParseDay(std::string_view text);

private:
    static LocalDate ClockToday();

    std::optional<LocalDate> _fixedDay;
};

}  // namespace game
