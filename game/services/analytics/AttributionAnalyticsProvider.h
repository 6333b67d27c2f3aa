#pragma once

#include "game/services/analytics/IAnalyticsProvider.h"

namespace game {

// The attribution SDK is started by the attribution service, so its provider has nothing to do.
class AttributionAnalyticsProvider : public IAnalyticsProvider {
public:
    void Initialize(bool) override {}
    std::string_view Name() const override { return "AttributionAnalyticsProvider"; }
};

}  // namespace game
