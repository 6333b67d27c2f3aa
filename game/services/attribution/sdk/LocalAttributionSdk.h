#pragma once

#include "game/services/attribution/sdk/IAttributionSdk.h"
#include "game/services/core/SdkEventSink.h"

namespace game {

// Our own attribution SDK; events tracked before its first start are marked as such. This platform has no
// tracking prompt, so tracking reads as authorised unless a test says otherwise.
class LocalAttributionSdk : public IAttributionSdk {
public:
    explicit LocalAttributionSdk(EventRecorder& recorder) : _events(recorder) {}

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return _events.IsOpen(); }
    void TrackEvent(const AttributionEvent& event) override;
    TrackingAuthorizationStatus AuthorizationStatus() const override { return _status; }

    void SetAuthorizationStatus(TrackingAuthorizationStatus status) { _status = status; }
    int SessionCount() const { return _sessions; }

private:
    SdkEventSink _events;
    TrackingAuthorizationStatus _status = TrackingAuthorizationStatus::Authorized;
    int _sessions = 0;
};

}  // namespace game
