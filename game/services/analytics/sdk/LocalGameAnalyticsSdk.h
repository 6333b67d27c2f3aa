#pragma once

#include "game/services/analytics/sdk/IGameAnalyticsSdk.h"
#include "game/services/core/SdkEventSink.h"

namespace game {

// Our own game analytics SDK; events received before Initialize are marked as such. Its keys are
// checked as the service checks them.
class LocalGameAnalyticsSdk : public IGameAnalyticsSdk {
public:
    explicit LocalGameAnalyticsSdk(EventRecorder& recorder) : _events(recorder) {}

    void ConfigureBuild(const std::string& build) override { _build = build; }
    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    bool IsInitialized() const override { return _events.IsOpen(); }
    void SubscribeToAdImpressions(IAdMediationSdk& mediation) override;

    void AddProgressionEvent(GameProgressionStatus status, const std::string& progression) override;
    void AddDesignEvent(const std::string& eventId) override;
    void AddDesignEvent(const std::string& eventId, double value) override;
    void AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                    const std::string& placement) override;

    const std::string& Build() const { return _build; }

private:
    SdkEventSink _events;
    std::string _build;
    bool _subscribed = false;
};

}  // namespace game
