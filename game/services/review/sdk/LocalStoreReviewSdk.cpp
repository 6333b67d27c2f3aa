/*
 * Records each review request as an event, numbered from 1.
 */
#include "game/services/review/sdk/LocalStoreReviewSdk.h"

namespace game {

void LocalStoreReviewSdk::RequestReview() {
    ++_requests;
    _events.Add({{"event", "review_requested"}, {"request", _requests}});
}

}  // namespace game
