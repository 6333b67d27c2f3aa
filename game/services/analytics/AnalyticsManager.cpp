#include "game/services/analytics/AnalyticsManager.h"

#include "engine/log/Log.h"
#include "game/services/analytics/AppAnalyticsProvider.h"
#include "game/services/analytics/AttributionAnalyticsProvider.h"
#include "game/services/analytics/GameEventsAnalyticsProvider.h"
#include "game/services/analytics/SocialAnalyticsProvider.h"

namespace game {

const std::vector<std::unique_ptr<IAnalyticsProvider>>& AnalyticsManager::AnalyticsProviders() {
    static const std::vector<std::unique_ptr<IAnalyticsProvider>> analyticsProviders = [] {
        std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
        providers.push_back(std::make_unique<AttributionAnalyticsProvider>());
        providers.push_back(std::make_unique<GameEventsAnalyticsProvider>());
        providers.push_back(std::make_unique<SocialAnalyticsProvider>());
        providers.push_back(std::make_unique<AppAnalyticsProvider>());
        return providers;
    }();
    return analyticsProviders;
}

void AnalyticsManager::Initialize(bool hasUserConsent) {
    for (const auto& provider : AnalyticsProviders()) {
        try {
            provider->Initialize(hasUserConsent);
        } catch (const std::exception& error) {
            engine::Log::Error("[Vexaro SDK] Cannot initilize analytic provider {}", provider->Name());
            engine::Log::Debug("[Vexaro SDK] {} failed: {}", provider->Name(), error.what());
        }
    }
}

}  // namespace game
