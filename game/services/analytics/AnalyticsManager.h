#pragma once

#include "game/services/analytics/IAnalyticsProvider.h"

#include <memory>
#include <vector>

namespace game {

// Starts every analytics SDK once the user's consent is known. A provider that fails is logged and
// the next one still starts.
class AnalyticsManager {
public:
    static void Initialize(bool hasUserConsent);

    // attribution, game analytics, social, app analytics: the order they start in.
    static const std::vector<std::unique_ptr<IAnalyticsProvider>>& AnalyticsProviders();
};

}  // namespace game
