#pragma once

namespace game {

// The store's own review sheet. Like the stores' in-app review, it tells nothing back: whether the
// player wrote a review stays the store's.
class IStoreReviewSdk {
public:
    virtual ~IStoreReviewSdk() = default;
    virtual void RequestReview() = 0;
};

}  // namespace game
