/*
 * Paces interstitials with two static clocks shared by the instance and static checks. OnFrame
 * advances both, game events trigger the time-paced check, and placements use the other overload,
 * which looks only at the lock-out.
 */
#include "game/services/ads/InterstitialShower.h"

#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kRewardedLockoutSeconds = 40.0f;
constexpr EventName kPacedMoments[] = {EventName::DeathEnemy, EventName::BoxesDestroyed, EventName::RageModeUsed};

}  // namespace

void InterstitialShower::ResetPacing() {
    BreaksBetweenShows1 = 40.0f;
    BreaksBetweenShows2 = 0.0f;
    PassedTime = 0.0f;
}

void InterstitialShower::OnCreated() {
    // The pacing counters live in memory only: each run (each game scene) starts them at 0.
    ResetPacing();
    for (EventName moment : kPacedMoments) EventManager::Subscribe(moment, this, &InterstitialShower::OnPacedMoment);
}

void InterstitialShower::OnDestroyed() {
    for (EventName moment : kPacedMoments) EventManager::Unsubscribe(moment, this, &InterstitialShower::OnPacedMoment);
}

void InterstitialShower::OnFrame() {
    const float frameSeconds = GetTime().DeltaTime();
    PassedTime += frameSeconds;
    // The clamp lands on exactly 0, which the placement check's comparison relies on. It also caps
    // the lock-out at 40 s.
    BreaksBetweenShows2 = std::clamp(BreaksBetweenShows2 - frameSeconds, 0.0f, kRewardedLockoutSeconds);
}

void InterstitialShower::OnPacedMoment() { CheckPossibleToShowInterstitial(); }

void InterstitialShower::CheckPossibleToShowInterstitial() {
    // With a 40 s break, a kill at 39 s does nothing and one at 41 s asks for an ad; time alone
    // never triggers a show.
    if (PassedTime < BreaksBetweenShows1) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter("INTER_ByTime");
    // Reported and reset even when no ad could be shown.
    AnalyticsEventSender::SendAdEvent("Interstitial", "ByTime");
    PassedTime = 0.0f;
}

void InterstitialShower::CheckPossibleToShowInterstitial(const std::string& placement) {
    if (BreaksBetweenShows2 != 0.0f) return;
    // A placement show also restarts the time pacing, so a time-paced one cannot follow directly
    // after it.
    PassedTime = 0.0f;
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter("INTER_" + placement);
    AnalyticsEventSender::SendAdEvent("Interstitial", placement);
}

}  // namespace game
