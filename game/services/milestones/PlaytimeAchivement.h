#pragma once

#include "game/services/milestones/Milestone.h"

#include <string>

namespace game {

// One playtime milestone in whole minutes, kept in its preference slot once reached.
struct PlaytimeAchivement {
    float Value = 0.0f;
    bool Achived = false;
    int NumberOfAchivement = 0;

    std::string ValueString() const { return MilestoneValueString(Value); }
    std::string ValueWithoutComma() const { return MilestoneValueWithoutComma(Value); }
};

}  // namespace game
