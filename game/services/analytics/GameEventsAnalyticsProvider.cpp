#include "game/services/analytics/GameEventsAnalyticsProvider.h"

#include "engine/log/Log.h"
#include "game/services/vexaro/VexaroContext.h"

#include <stdexcept>

namespace game {

void GameEventsAnalyticsProvider::Initialize(bool) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) throw std::runtime_error("the services layer is not set up");
    if (!context->SettingsAsset()) throw std::runtime_error("the settings asset is missing");
    IGameAnalyticsSdk& sdk = context->GameAnalytics();
    sdk.ConfigureBuild(context->Build().AppVersion);
    // Desktop and headless builds use the Android keys, as the editor does.
    sdk.Initialize(context->SettingsAsset()->gameEventsAndroidGameKey, context->SettingsAsset()->gameEventsAndroidSecretKey);
    sdk.SubscribeToAdImpressions(context->AdMediation());
    engine::Log::Info("[Vexaro SDK] Gamestats initialized");
}

}  // namespace game
