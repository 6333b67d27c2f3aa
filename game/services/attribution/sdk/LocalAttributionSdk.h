#pragma once

#include "game/services/attribution/sdk/IAttributionSdk.h"
#include "game/services/core/SdkDispatcher.h"
#include "game/services/core/SdkEventSink.h"

namespace game {

// Our own attribution SDK; events tracked before its first start are marked as such. This platform has no
// tracking prompt, so tracking reads as authorised unless a test says otherwise. Purchase
// verification answers with the configured state after a frame; receipts and tokens are never recorded.
class LocalAttributionSdk : public IAttributionSdk {
public:
    LocalAttributionSdk(SdkDispatcher& dispatcher, EventRecorder& recorder) : _dispatcher(dispatcher), _events(recorder) {}

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return _events.IsOpen(); }
    void TrackEvent(const AttributionEvent& event) override;
    TrackingAuthorizationStatus AuthorizationStatus() const override { return _status; }
    void VerifyAndroidPurchase(const std::string& productId, const std::string& purchaseToken,
                               const std::string& developerPayload, VerificationCallback callback) override;
    void VerifyIosPurchase(const std::string& receipt, const std::string& transactionId, const std::string& productId,
                           VerificationCallback callback) override;
    void TrackPlayStoreSubscription(const PlayStoreSubscription& subscription) override;
    void OpenDeeplink(const std::string& link) override;
    const std::string& LaunchDeeplink() const override { return _deeplink; }

    // What every verification answers from now on; no value answers with no state.
    void SetVerificationState(std::optional<PurchaseVerificationState> state) { _verification = state; }

    void SetAuthorizationStatus(TrackingAuthorizationStatus status) { _status = status; }
    int SessionCount() const { return _sessions; }

private:
    void Verify(const char* platform, const std::string& productId, bool complete, VerificationCallback callback);

    SdkDispatcher& _dispatcher;
    SdkEventSink _events;
    std::optional<PurchaseVerificationState> _verification = PurchaseVerificationState::Passed;
    TrackingAuthorizationStatus _status = TrackingAuthorizationStatus::Authorized;
    int _sessions = 0;
    std::string _deeplink;
};

}  // namespace game
