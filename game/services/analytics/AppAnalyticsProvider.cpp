#include "game/services/analytics/AppAnalyticsProvider.h"

#include "engine/log/Log.h"
#include "game/services/vexaro/VexaroContext.h"

#include <stdexcept>

namespace game {

void AppAnalyticsProvider::Initialize(bool hasUserConsent) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) throw std::runtime_error("the services layer is not set up");
    app = nullptr;
    IAppAnalyticsSdk& sdk = context->AppAnalytics();
    sdk.CheckAndFixDependenciesAsync([&sdk, hasUserConsent](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all Cloudnest dependencies: {}", ToString(status));
        } else {
            app = sdk.DefaultInstance();
        }
        sdk.LogEvent("hasUserConsent", {{"has", hasUserConsent ? "True" : "False"}});
    });
}

}  // namespace game
