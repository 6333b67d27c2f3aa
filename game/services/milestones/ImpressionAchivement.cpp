/*
 * Builds an event name from the milestone's type and value; a type outside the three cases gives
 * an empty name.
 */
#include "game/services/milestones/ImpressionAchivement.h"

namespace game {

std::string ImpressionAchivement::EventName() const {
    switch (Type) {
        case ImpressionAchivementType::TotalRevenue: return "ad_revenue_" + ValueWithoutComma() + "_usd";
        case ImpressionAchivementType::TotalEcpm: return "ecpm_" + ValueString() + "_usd";
        case ImpressionAchivementType::TotalImpressions: return "ad_impressions_" + ValueString();
    }
    return "";
}

}  // namespace game
