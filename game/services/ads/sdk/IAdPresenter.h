#pragma once

#include "game/services/ads/sdk/AdTypes.h"

namespace game {

// Draws the full-screen ads of the mediation SDK. Without a presenter (headless) an ad plays to its
// end and closes itself. A presenter that keeps the ad open after its end waits for the player's
// close button, which calls IAdMediationSdk::CloseShowingAd().
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;

    virtual void OnAdOpened(const AdPlayback&) {}
    virtual void OnAdClosed(const AdPlayback&) {}
    virtual bool ClosesWhenFinished() const { return true; }
};

}  // namespace game
