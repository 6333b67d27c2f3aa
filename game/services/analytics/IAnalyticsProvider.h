#pragma once

#include <string_view>

namespace game {

// One analytics SDK's start-up, run once the user's consent is known.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    // May throw when the SDK cannot start; the manager logs it and goes on with the next one.
    virtual void Initialize(bool hasUserConsent) = 0;
    virtual std::string_view Name() const = 0;
};

}  // namespace game
