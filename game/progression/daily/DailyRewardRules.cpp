#include "game/progression/daily/DailyRewardRules.h"

#include <algorithm>

namespace game {

int DailyRewardRules::DaysClaimed(const Streak& streak, LocalDate today, int dayCount) {
    if (!streak.LastClaim || dayCount < 1 || streak.Days < 1) return 0;
    const auto gap = (today - *streak.LastClaim).count();
    // Today or a clock set back: the streak stands as the last claim left it.
    if (gap <= 0) return std::min((streak.Days - 1) % dayCount + 1, dayCount);
    if (gap > 1) return 0;
    // Yesterday's claim: a streak that finished the calendar starts it over.
    return streak.Days % dayCount;
}

std::optional<int> DailyRewardRules::DayToClaim(const Streak& streak, LocalDate today, int dayCount) {
    if (dayCount < 1) return std::nullopt;
    if (streak.LastClaim && today <= *streak.LastClaim) return std::nullopt;
    return DaysClaimed(streak, today, dayCount) + 1;
}

}  // namespace game
