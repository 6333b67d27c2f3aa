#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// Decides during play when an interstitial advertisement is due: by time (at least 40 s of scaled
// time since the last decision, checked on kills, boxes, rage mode and screen changes) and by
// placement (a med kit, a declined revive), never within 40 s of a rewarded request.
//
// Screens call the instance check CheckPossibleToShowInterstitial() when they open; gameplay calls
// InterstitialShower::CheckPossibleToShowInterstitial("MedKit") or ("LevelFailed").
class InterstitialShower : public engine::Component {
public:
    // Seconds: the least time between time-paced interstitials, the lock-out left after a rewarded
    // request, and the time since the last interstitial decision.
    static inline float BreaksBetweenShows1 = 40.0f;
    static inline float BreaksBetweenShows2 = 0.0f;
    static inline float PassedTime = 0.0f;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // The time-paced check.
    void CheckPossibleToShowInterstitial();
    // The placement check.
    static void CheckPossibleToShowInterstitial(const std::string& placement);

    // Back to the start of a run: nothing shown, no lock-out.
    static void ResetPacing();

private:
    void OnPacedMoment();
};

}  // namespace game
