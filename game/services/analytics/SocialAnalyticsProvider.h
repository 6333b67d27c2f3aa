#pragma once

#include "game/services/analytics/IAnalyticsProvider.h"

namespace game {

// Starts the social SDK; once it is up, passes on the tracking and consent choices.
class SocialAnalyticsProvider : public IAnalyticsProvider {
public:
    void Initialize(bool hasUserConsent) override;
    std::string_view Name() const override { return "SocialAnalyticsProvider"; }

    static void OnSocialSdkInitialized();
};

}  // namespace game
