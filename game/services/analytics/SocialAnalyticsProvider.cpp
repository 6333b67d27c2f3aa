#include "game/services/analytics/SocialAnalyticsProvider.h"

#include "engine/log/Log.h"
#include "game/services/vexaro/VexaroContext.h"

#include <stdexcept>

namespace game {

void SocialAnalyticsProvider::Initialize(bool) {
    VexaroContext* context = VexaroContext::Current();
    if (!context) throw std::runtime_error("the services layer is not set up");
    const std::string appId = context->SettingsAsset() ? context->SettingsAsset()->socialAppId : std::string();
    context->Social().Init(appId, &SocialAnalyticsProvider::OnSocialSdkInitialized);
}

void SocialAnalyticsProvider::OnSocialSdkInitialized() {
    VexaroContext* context = VexaroContext::Current();
    if (!context) return;
    ISocialSdk& social = context->Social();
    social.SetAdvertiserIdCollectionEnabled(context->Attribution().AuthorizationStatus() ==
                                            TrackingAuthorizationStatus::Authorized);
    // The consent is read again from the mediation SDK, which owns it.
    if (context->AdMediation().HasUserConsent()) {
        engine::Log::Info("[Vexaro SDK] HasUserConsent TRUE, pass TRUE LDU flags to SocialSdk");
        social.SetDataProcessingOptions({});
    }
    engine::Log::Info("[Vexaro SDK] Circlenet initialized");
}

}  // namespace game
