#pragma once

#include "game/services/core/ServicesClock.h"

#include <optional>

namespace game {

// When a daily reward may be claimed and which day of the calendar it pays, on calendar days alone.
// One claim per local calendar day, and only on a day after the last claim: a clock set back (or
// set forward and back again) never gives a second claim for a day already paid. Claims on days in
// a row walk the calendar; after its last day it starts over at day 1. A missed day (a gap of more
// than one day since the last claim) starts the calendar over at day 1.
class DailyRewardRules {
public:
    struct Streak {
        // The day of the last claim; nothing before the first.
        std::optional<LocalDate> LastClaim;
        // Days claimed in a row up to LastClaim (1 to the calendar's length).
        int Days = 0;
    };

    // The calendar day (1 to dayCount) a claim today pays; nothing when no claim is due.
    static std::optional<int> DayToClaim(const Streak& streak, LocalDate today, int dayCount);
    // Calendar days already claimed in the streak as it stands today (before today's claim):
    // 0 after a missed day.
    static int DaysClaimed(const Streak& streak, LocalDate today, int dayCount);
};

}  // namespace game
