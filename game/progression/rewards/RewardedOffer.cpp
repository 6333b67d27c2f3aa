/*
 * Passes rewarded offers to the ad manager and reports the earned ones to analytics. Call keeps no
 * state of its own: the completion callback moves to the manager.
 */
#include "game/progression/rewards/RewardedOffer.h"

#include "engine/log/Log.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/vexaro/VexaroContext.h"

namespace game {

bool RewardedOffer::Call(const RewardedPlacement& offer, std::function<void()> rewardComplete) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine::Log::Warning("no ad manager: the offer {} waits", offer.Placement);
        return false;
    }
    // True means only that the request was handed on, not that a video played or a reward was
    // earned.
    ads->ShowRewardVideo(offer.Placement, std::move(rewardComplete));
    return true;
}

void RewardedOffer::Report(const RewardedPlacement& offer) {
    // GameplayGetFreeCoins, for example, sends ChestCoins through the manager and then
    // LevelCompleteMultiplyCoins as a separate event below; without a manager both go straight to
    // the sender.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->SendRewardReceivedEvents(offer.Placement, offer.Label ? offer.Label : "");
    } else if (offer.Label) {
        AnalyticsEventSender::SendAdEvent("RewardedVideo", offer.Label);
    }
    if (offer.SecondLabel) AnalyticsEventSender::SendAdEvent("RewardedVideo", offer.SecondLabel);
}

bool RewardedOffer::IsVideoShowing() {
    VexaroContext* context = VexaroContext::Current();
    return context && context->AdMediation().ShowingAd();
}

}  // namespace game
