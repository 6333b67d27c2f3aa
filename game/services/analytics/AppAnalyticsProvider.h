#pragma once

#include "game/services/analytics/IAnalyticsProvider.h"

#include <atomic>

namespace game {

struct AppAnalyticsApp;

// Starts the app analytics SDK: its dependency check runs off the main thread; once it has ended
// the provider keeps the SDK's application object (when the check passed) and reports the consent.
class AppAnalyticsProvider : public IAnalyticsProvider {
public:
    void Initialize(bool hasUserConsent) override;
    std::string_view Name() const override { return "AppAnalyticsProvider"; }

    // The SDK's application object, set once its dependencies are confirmed.
    static const AppAnalyticsApp* App() { return app.load(); }

private:
    static inline std::atomic<const AppAnalyticsApp*> app{nullptr};
};

}  // namespace game
