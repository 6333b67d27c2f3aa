#pragma once

#include "game/services/analytics/sdk/IGameAnalyticsSdk.h"
#include "game/services/core/SdkEventQueue.h"

namespace game {

// Our own game analytics SDK: events received before Initialize wait and go out, in order, once
// it is initialised.
class LocalGameAnalyticsSdk : public IGameAnalyticsSdk {
public:
    explicit LocalGameAnalyticsSdk(EventRecorder& recorder) : _queue(recorder) {}

    void ConfigureBuild(const std::string& build) override { _build = build; }
    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    bool IsInitialized() const override { return _queue.IsOpen(); }
    void SubscribeToAdImpressions(IAdMediationSdk& mediation) override;

    void AddProgressionEvent(GameProgressionStatus status, const std::string& progression) override;
    void AddDesignEvent(const std::string& eventId) override;
    void AddDesignEvent(const std::string& eventId, double value) override;
    void AddAdEvent(GameAdAction action, GameAdType type, const std::string& sdkName,
                    const std::string& placement) override;

    const std::string& Build() const { return _build; }
    size_t HeldCount() const { return _queue.HeldCount(); }

private:
    SdkEventQueue _queue;
    std::string _build;
    bool _subscribed = false;
};

}  // namespace game
