#pragma once

#include "game/services/attribution/sdk/IAttributionSdk.h"
#include "game/services/core/SdkEventQueue.h"

namespace game {

// Our own attribution SDK: events tracked before the first start wait for it. This platform has no
// tracking prompt, so tracking reads as authorised unless a test says otherwise.
class LocalAttributionSdk : public IAttributionSdk {
public:
    explicit LocalAttributionSdk(EventRecorder& recorder) : _queue(recorder) {}

    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return _queue.IsOpen(); }
    void TrackEvent(const AttributionEvent& event) override;
    TrackingAuthorizationStatus AuthorizationStatus() const override { return _status; }

    void SetAuthorizationStatus(TrackingAuthorizationStatus status) { _status = status; }
    int SessionCount() const { return _sessions; }

private:
    SdkEventQueue _queue;
    TrackingAuthorizationStatus _status = TrackingAuthorizationStatus::Authorized;
    int _sessions = 0;
};

}  // namespace game
