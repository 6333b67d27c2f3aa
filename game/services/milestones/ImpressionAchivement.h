#pragma once

#include "game/services/milestones/Milestone.h"

#include <string>

namespace game {

enum class ImpressionAchivementType { TotalRevenue = 0, TotalEcpm = 1, TotalImpressions = 2 };

// One ad milestone: reached once, when its total passes the threshold, and kept in its preference slot.
struct ImpressionAchivement {
    ImpressionAchivementType Type = ImpressionAchivementType::TotalRevenue;
    float Value = 0.0f;
    bool Achived = false;
    int NumberOfAchivement = 0;

    std::string ValueString() const { return MilestoneValueString(Value); }
    std::string ValueWithoutComma() const { return MilestoneValueWithoutComma(Value); }
    // The event name the milestone is reported under, and its attribution token's name.
    std::string EventName() const;
};

}  // namespace game
