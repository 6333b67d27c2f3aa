#pragma once

#include "engine/core/Component.h"
#include "game/services/ads/IMediationAdManager.h"
#include "game/services/ads/sdk/AdTypes.h"
#include "game/services/analytics/sdk/IGameAnalyticsSdk.h"
#include "game/services/core/SdkSignal.h"

#include <functional>
#include <string>

namespace game {

class ConsentDialog;
class IAdMediationSdk;
class VexaroContext;

// The game's three ad formats — one banner, one interstitial, one rewarded video — on the mediation
// SDK. Asks for consent on first launch, starts the SDK, keeps one full-screen ad of each kind
// loaded (retrying failed loads after 2, 4, 8 … 64 s), shows ads by placement, keeps the remove-ads
// flag and paces the no-ads offer.
//
// Rewarded offers: AdsManager::Instance()->ShowRewardVideo("REWARDED_<Offer>", handler). The
// handler runs only when the player has earned the reward; with no video ready the handler never
// runs, OnRewardedVideoUnavailable tells the screens (which show a short message) and the offer can
// be tapped again.
class AdsManager : public engine::Component, public IMediationAdManager {
public:
    static constexpr const char* ADS_REMOVED = "IsAdRemoved";

    static AdsManager* Instance() { return instance.Get(); }

    void Construct(VexaroContext& context);
    void OnCreated() override;
    void OnStart() override;

    void ShowRewardVideo(const std::string& placement, std::function<void()> func);
    void ShowInter(const std::string& placement);
    // The pause is not used.
    void ShowInter(float pause, const std::string& placement);
    void ShowBaner(const std::string& placement);
    void HideBanner();
    void DestroyBanner();

    void RemoveAds();
    bool IsAdsRemoved();
    void SetIsAdsRemoved(bool value);
    bool ADSRemovedGet();
    void ADSRemovedSet(bool value);
    SdkSignal<> OnRemoveAdsStateChanged;
    // A rewarded offer was tapped with no video ready (its placement): the screens say so.
    SdkSignal<std::string> OnRewardedVideoUnavailable;

    void SetUserConsent(bool consent);
    void RequestAllAds() override;
    void LoadInterstitial();
    void LoadRewardedAd();
    void CheckPossibleToShowNoAdsPopup();

    // The reward of a rewarded video, as the feature reports it before granting it: the "Ad" event
    // ("RewardedVideo", rewardName), unless the name is empty, and the game analytics reward-received
    // event of the placement.
    void SendRewardReceivedEvents(const std::string& placement, const std::string& rewardName);

    bool AdsInit() const { return _adsInit; }
    bool IsRewardedVideoReady() const;
    bool IsInterstitialReady() const;
    int InterRetryAttempt() const { return interRetryAttempt; }
    int RewardRetryAttempt() const { return rewardRetryAttempt; }
    int RandomNoAdPopupValue() const { return randomNoAdPopupValue; }

    // 2, 4, 8, 16, 32, then 64 seconds for every further failure in a row.
    static double RetryDelaySeconds(int retryAttempt);

private:
    void ShowConsentDialog();
    void InitializeSdk();
    void OnSdkInitializedHandler();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void OnInterstitialLoadFailed();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdReceivedReward();
    engine::Sequence RetryInterstitial(double retryDelaySeconds);
    engine::Sequence RetryRewarded(double retryDelaySeconds);
    void SendGameAdEvent(GameAdAction action, GameAdType type, const std::string& placement);
    void SendRequestEvent(const std::string& placement);
    IAdMediationSdk& Sdk() const;

    static inline engine::Ref<AdsManager> instance;

    VexaroContext* _context = nullptr;
    ConsentDialog* androidConsentDialog = nullptr;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    bool _adsInit = false;
    std::function<void()> rewardDelegate;
    int interRetryAttempt = 0;
    int rewardRetryAttempt = 0;
    bool isPopUpShowed = false;
    int randomNoAdPopupValue = 3;
    int interShows = 0;
};

}  // namespace game
