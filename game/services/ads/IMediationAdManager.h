#pragma once

namespace game {

// Whatever can ask the mediation SDK for a fresh set of ads.
class IMediationAdManager {
public:
    virtual ~IMediationAdManager() = default;
    virtual void RequestAllAds() = 0;
};

}  // namespace game
