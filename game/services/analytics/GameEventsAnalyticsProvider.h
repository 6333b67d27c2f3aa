#pragma once

#include "game/services/analytics/IAnalyticsProvider.h"

namespace game {

// Starts the game analytics SDK with the build's version and the settings asset's keys, and feeds it
// the mediation SDK's impression revenue.
class GameEventsAnalyticsProvider : public IAnalyticsProvider {
public:
    void Initialize(bool hasUserConsent) override;
    std::string_view Name() const override { return "GameEventsAnalyticsProvider"; }
};

}  // namespace game
