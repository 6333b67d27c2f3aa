#pragma once

#include "game/services/ads/sdk/AdTypes.h"
#include "game/services/ads/sdk/IAdPresenter.h"
#include "game/services/core/SdkSignal.h"

#include <string>
#include <vector>

namespace game {

// The ad mediation SDK: the user's consent, initialisation, and one banner, interstitial and
// rewarded unit each. Every callback arrives on the main thread on a later frame.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // Consent is kept by the SDK across launches.
    virtual bool HasUserConsent() const = 0;
    virtual bool IsUserConsentSet() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Options handed to the social network's ad network adapter.
    virtual void SetSocialNetworkDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // The short fixed name of the mediation SDK, as analytics label its ads.
    virtual std::string NetworkLabel() const = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual bool IsBannerShowing(const std::string& adUnitId) const = 0;

    // The full-screen ad on screen, or nothing.
    virtual const AdPlayback* ShowingAd() const = 0;
    // The player's close button. A rewarded ad closed before its end pays no reward.
    virtual void CloseShowingAd() = 0;
    virtual void SetPresenter(IAdPresenter* presenter) = 0;

    SdkSignal<> OnSdkInitialized;

    SdkSignal<AdInfo> OnInterstitialLoaded;
    SdkSignal<std::string, AdError> OnInterstitialLoadFailed;
    SdkSignal<AdInfo> OnInterstitialDisplayed;
    SdkSignal<AdInfo, AdError> OnInterstitialDisplayFailed;
    SdkSignal<AdInfo> OnInterstitialHidden;
    SdkSignal<AdInfo> OnInterstitialRevenuePaid;

    SdkSignal<AdInfo> OnRewardedAdLoaded;
    SdkSignal<std::string, AdError> OnRewardedAdLoadFailed;
    SdkSignal<AdInfo> OnRewardedAdDisplayed;
    SdkSignal<AdInfo, AdError> OnRewardedAdDisplayFailed;
    SdkSignal<AdInfo> OnRewardedAdClicked;
    SdkSignal<AdInfo> OnRewardedAdHidden;
    SdkSignal<AdInfo, AdReward> OnRewardedAdReceivedReward;
    SdkSignal<AdInfo> OnRewardedAdRevenuePaid;

    SdkSignal<AdInfo> OnBannerLoaded;
    SdkSignal<std::string, AdError> OnBannerLoadFailed;
    SdkSignal<AdInfo> OnBannerRevenuePaid;

    // Every paid impression of any format (impression-level revenue data).
    SdkSignal<AdInfo> OnAdRevenuePaid;
};

}  // namespace game
