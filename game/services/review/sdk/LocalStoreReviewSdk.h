#pragma once

#include "game/services/core/SdkEventSink.h"
#include "game/services/review/sdk/IStoreReviewSdk.h"

namespace game {

// Our own review SDK: this platform has no store sheet, so a request is recorded
// ("review_requested" in analytics/store_review.jsonl).
class LocalStoreReviewSdk : public IStoreReviewSdk {
public:
    explicit LocalStoreReviewSdk(EventRecorder& recorder) : _events(recorder) { _events.Open(); }

    void RequestReview() override;
    int Requests() const { return _requests; }

private:
    SdkEventSink _events;
    int _requests = 0;
};

}  // namespace game
