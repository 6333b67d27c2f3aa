/*
 * Renders thresholds for event names through fmt's plain "{}", which ignores the locale, so the
 * decimal separator is a dot everywhere.
 */
#include "game/services/milestones/Milestone.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string MilestoneValueString(float value) { return fmt::format("{}", value); }

std::string MilestoneValueWithoutComma(float value) {
    std::string text = MilestoneValueString(value);
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; }), text.end());
    return text;
}

}  // namespace game
