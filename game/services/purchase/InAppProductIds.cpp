/*
 * Maps products to names and back; parsing compares against ToString, so both directions share one
 * spelling, and a new product must also join the list in ParseInAppProductId.
 */
#include "game/services/purchase/InAppProductIds.h"

namespace game {

const char* ToString(InAppProductIds id) {
    switch (id) {
        case InAppProductIds::removeads: return "removeads";
        case InAppProductIds::dailycoins: return "dailycoins";
        case InAppProductIds::allskins: return "allskins";
    }
    return "?";
}

std::optional<InAppProductIds> ParseInAppProductId(const std::string& name) {
    for (auto id : {InAppProductIds::removeads, InAppProductIds::dailycoins, InAppProductIds::allskins}) {
        if (name == ToString(id)) return id;
    }
    return std::nullopt;
}

}  // namespace game
