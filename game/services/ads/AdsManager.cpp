/*
 * Drives the mediation SDK from consent to shown ads. OnStart keeps a single manager, connects the
 * initialized signal and starts the SDK at once or after the consent dialog; the signal then
 * starts analytics and sets up the three formats. From there the SDK's signals run the full-screen
 * loading: a failed load waits and retries, a closed or undisplayable ad loads the next. Rewards
 * come back through rewardDelegate. Construct has to come before OnStart, since the SDK is reached
 * through _context.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/base/EventManager.h"
#include "game/services/ads/DisconnectionAdRequester.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/ads/InterstitialShower.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/vexaro/ConsentDialog.h"
#include "game/services/vexaro/Settings.h"
#include "game/services/vexaro/VexaroContext.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr const char* kMainScreenPlacement = "MainScreen";
constexpr int kMaxRetryExponent = 6;
constexpr float kRewardedLockoutSeconds = 40.0f;

}  // namespace

// The exponent is capped, not the result: attempt 3 gives 2^3 = 8, attempt 9 is cut to 6 and gives
// 64. Attempt 0 would give 1, but the failure handlers count up before they ask, so the first wait
// is 2.
double AdsManager::RetryDelaySeconds(int retryAttempt) {
    return std::pow(2.0, std::min(kMaxRetryExponent, retryAttempt));
}

void AdsManager::Construct(VexaroContext& context) {
    _context = &context;
    bannerAdUnit = context.Build().BannerAdUnit;
    interstitialAdUnit = context.Build().InterstitialAdUnit;
    rewardedAdUnit = context.Build().RewardedAdUnit;
}

// Dereferences _context, so callers test it first or run only after OnStart has found it set.
IAdMediationSdk& AdsManager::Sdk() const { return _context->AdMediation(); }

void AdsManager::OnCreated() {
    // The network watch comes with the manager, on the same object.
    if (!GetComponent<InternetChecker>()) GetEntity().AddComponent<InternetChecker>();
    // Added after the checker, because the requester looks the checker up in its own OnCreated.
    if (!GetComponent<DisconnectionAdRequester>()) GetEntity().AddComponent<DisconnectionAdRequester>();
}

void AdsManager::OnStart() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        // A second manager destroys its whole entity before it connects to the SDK, so the signals
        // are not handled twice.
        GetEntity().Destroy();
        return;
    }
    if (!_context) {
        engine::Log::Error("[Vexaro SDK] The ad manager has no services context; ads stay off");
        return;
    }
    // Connected before InitializeSdk can run, so the signal cannot pass unheard.
    Sdk().OnSdkInitialized.Connect(*this, [this] { OnSdkInitializedHandler(); });
    if (Sdk().IsUserConsentSet()) {
        InitializeSdk();
    } else {
        ShowConsentDialog();
    }
    GetWorld().KeepAcrossScenes(GetEntity());
}

void AdsManager::ShowConsentDialog() {
    androidConsentDialog = GetComponent<ConsentDialog>();
    if (!androidConsentDialog) {
        // InitializeSdk is not reached on this path, so _adsInit stays false and the banner and
        // interstitial calls return early.
        engine::Log::Error("[Vexaro SDK] No consent dialog beside the ad manager; ads and analytics wait");
        return;
    }
    engine::Ref<AdsManager> self(this);
    try {
        androidConsentDialog->Show([self] {
            if (!self) return;
            // Consent is set first because InitializeSdk and the analytics start read it back
            // through HasUserConsent.
            self->SetUserConsent(true);
            self->InitializeSdk();
        });
    } catch (const MissingArgumentError&) {
        engine::Log::Error("[Vexaro SDK] The consent dialog cannot open; ads and analytics wait");
    }
}

void AdsManager::InitializeSdk() {
    if (Sdk().HasUserConsent()) {
        engine::Log::Info("[Vexaro SDK] HasUserConsent TRUE, pass TRUE LDU flags to SocialAdNetwork");
        Sdk().SetSocialNetworkDataProcessingOptions({});
    }
    Sdk().SetSdkKey(_context->Build().MediationSdkKey);
    Sdk().SetUserId(Settings::UserId());
    Sdk().InitializeSdk();
}

void AdsManager::OnSdkInitializedHandler() {
    // Set before the banner is built: InitializeBannerAds ends in ShowBaner, which returns while
    // this is false.
    _adsInit = true;
    // The analytics start first: the banner's show event goes to a started game analytics SDK
    // instead of waiting in its queue for the start.
    AnalyticsManager::Initialize(Sdk().HasUserConsent());
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdsManager::InitializeBannerAds() {
    Sdk().CreateBanner(bannerAdUnit, BannerPosition::BottomCenter);
    Sdk().SetBannerBackgroundColor(bannerAdUnit, AdColor{255, 255, 255, 255});
    ShowBaner(kMainScreenPlacement);
}

void AdsManager::InitializeInterstitialAds() {
    // The handlers are connected before the first load so that its result is heard. A success
    // resets the count, so the next failure waits 2 seconds again.
    Sdk().OnInterstitialLoaded.Connect(*this, [this](const AdInfo&) { interRetryAttempt = 0; });
    Sdk().OnInterstitialLoadFailed.Connect(*this, [this](const std::string&, const AdError&) { OnInterstitialLoadFailed(); });
    Sdk().OnInterstitialDisplayFailed.Connect(*this, [this](const AdInfo&, const AdError&) { LoadInterstitial(); });
    Sdk().OnInterstitialHidden.Connect(*this, [this](const AdInfo&) { LoadInterstitial(); });
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    Sdk().OnRewardedAdLoaded.Connect(*this, [this](const AdInfo&) { rewardRetryAttempt = 0; });
    Sdk().OnRewardedAdLoadFailed.Connect(*this, [this](const std::string&, const AdError&) { OnRewardedAdLoadFailed(); });
    Sdk().OnRewardedAdDisplayFailed.Connect(*this, [this](const AdInfo&, const AdError&) { LoadRewardedAd(); });
    Sdk().OnRewardedAdHidden.Connect(*this, [this](const AdInfo&) { LoadRewardedAd(); });
    Sdk().OnRewardedAdReceivedReward.Connect(*this, [this](const AdInfo&, const AdReward&) { OnRewardedAdReceivedReward(); });
    LoadRewardedAd();
}

void AdsManager::OnInterstitialLoadFailed() {
    ++interRetryAttempt;
    StartSequence(RetryInterstitial(RetryDelaySeconds(interRetryAttempt)));
}

void AdsManager::OnRewardedAdLoadFailed() {
    ++rewardRetryAttempt;
    StartSequence(RetryRewarded(RetryDelaySeconds(rewardRetryAttempt)));
}

engine::Sequence AdsManager::RetryInterstitial(double retryDelaySeconds) {
    co_await engine::WaitRealtime(retryDelaySeconds);
    LoadInterstitial();
}

engine::Sequence AdsManager::RetryRewarded(double retryDelaySeconds) {
    co_await engine::WaitRealtime(retryDelaySeconds);
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdReceivedReward() {
    // Covers a reward with no handler stored; calling an empty std::function throws.
    if (rewardDelegate) rewardDelegate();
}

void AdsManager::LoadInterstitial() {
    if (_context) Sdk().LoadInterstitial(interstitialAdUnit);
}

void AdsManager::LoadRewardedAd() {
    if (_context) Sdk().LoadRewardedAd(rewardedAdUnit);
}

void AdsManager::RequestAllAds() {
    // The two loads need only the context, while the banner also passes ShowBaner's checks, so it
    // does not appear before the SDK is up or after ads are removed.
    LoadInterstitial();
    LoadRewardedAd();
    ShowBaner(kMainScreenPlacement);
}

bool AdsManager::IsRewardedVideoReady() const { return _context && Sdk().IsRewardedAdReady(rewardedAdUnit); }

bool AdsManager::IsInterstitialReady() const { return _context && Sdk().IsInterstitialReady(interstitialAdUnit); }

void AdsManager::SendGameAdEvent(GameAdAction action, GameAdType type, const std::string& placement) {
    // A rejected event is logged and goes no further, so an analytics failure does not break off
    // the ad flow around it.
    try {
        _context->GameAnalytics().AddAdEvent(action, type, Sdk().NetworkLabel(), placement);
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] game analytics rejected an ad event: {}", error.what());
    }
}

void AdsManager::SendRequestEvent(const std::string& placement) {
    try {
        _context->GameAnalytics().AddDesignEvent(placement + "_Request");
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] game analytics rejected a design event: {}", error.what());
    }
}

void AdsManager::ShowRewardVideo(const std::string& placement, std::function<void()> func) {
    // Both values are written before any check, so the 40-second break is set even by a call that
    // finds no video ready.
    InterstitialShower::PassedTime = 0.0f;
    InterstitialShower::BreaksBetweenShows2 = kRewardedLockoutSeconds;
    if (!_context) return;
    SendRequestEvent(placement);
    // Stored before the show call, so the reward signal finds this caller's handler. The
    // removed-ads flag is not consulted here: rewarded videos stay available after ads are
    // removed.
    rewardDelegate = std::move(func);
    if (!Sdk().IsRewardedAdReady(rewardedAdUnit)) {
        OnRewardedVideoUnavailable.Emit(placement);
        return;
    }
    EventManager::Raise(EventName::AdsViewed);
    Sdk().ShowRewardedAd(rewardedAdUnit, placement);
    SendGameAdEvent(GameAdAction::Show, GameAdType::RewardedVideo, placement);
}

void AdsManager::ShowInter(const std::string& placement) {
    // _adsInit turns true only through the signal that OnStart connects after its context check,
    // so the calls below can use _context without testing it.
    if (!_adsInit || IsAdsRemoved()) return;
    // Sent before the readiness check, so requests that find no loaded ad are counted too.
    SendRequestEvent(placement);
    if (!Sdk().IsInterstitialReady(interstitialAdUnit)) return;
    Sdk().ShowInterstitial(interstitialAdUnit, placement);
    SendGameAdEvent(GameAdAction::Show, GameAdType::Interstitial, placement);
    CheckPossibleToShowNoAdsPopup();
}

void AdsManager::ShowInter(float, const std::string& placement) { ShowInter(placement); }

void AdsManager::ShowBaner(const std::string& placement) {
    if (!_adsInit || IsAdsRemoved()) return;
    Sdk().ShowBanner(bannerAdUnit);
    SendGameAdEvent(GameAdAction::Show, GameAdType::Banner, placement);
}

void AdsManager::HideBanner() {
    if (_context) Sdk().HideBanner(bannerAdUnit);
}

void AdsManager::DestroyBanner() {
    if (_context) Sdk().DestroyBanner(bannerAdUnit);
}

void AdsManager::CheckPossibleToShowNoAdsPopup() {
    engine::Random& random = GetWorld().GetRandom();
    // The first interstitial shown by this manager raises the offer at once and draws the next
    // gap. If 3 is drawn, the second and third interstitials bring interShows to 1 and 2, and the
    // fourth brings it to 3, which raises the offer, draws a new gap and restarts the count. None
    // of this is saved, so a new manager starts over.
    if (!isPopUpShowed) {
        EventManager::Raise(EventName::ShowNoAdPopup);
        isPopUpShowed = true;
        randomNoAdPopupValue = random.Range(3, 5);
        return;
    }
    ++interShows;
    if (interShows == randomNoAdPopupValue) {
        randomNoAdPopupValue = random.Range(3, 5);
        interShows = 0;
        EventManager::Raise(EventName::ShowNoAdPopup);
    }
}

void AdsManager::SendRewardReceivedEvents(const std::string& placement, const std::string& rewardName) {
    if (!rewardName.empty()) AnalyticsEventSender::SendAdEvent("RewardedVideo", rewardName);
    if (_context) SendGameAdEvent(GameAdAction::RewardReceived, GameAdType::RewardedVideo, placement);
}

void AdsManager::RemoveAds() {
    SetIsAdsRemoved(true);
    HideBanner();
    engine::Log::Info("Ads removed");
}

bool AdsManager::IsAdsRemoved() { return ADSRemovedGet(); }

void AdsManager::SetIsAdsRemoved(bool value) {
    // The flag is stored before the signal goes out, so listeners that ask IsAdsRemoved get the
    // new value.
    ADSRemovedSet(value);
    OnRemoveAdsStateChanged.Emit();
}

bool AdsManager::ADSRemovedGet() {
    if (!_context) return false;
    engine::Preferences& prefs = _context->Preferences();
    // A missing key is written as 0, meaning ads are still on. Only a stored 1 counts as removed,
    // and without a context the answer is false.
    if (!prefs.HasKey(ADS_REMOVED)) prefs.SetInt(ADS_REMOVED, 0);
    return prefs.GetInt(ADS_REMOVED) == 1;
}

void AdsManager::ADSRemovedSet(bool value) {
    if (_context) _context->Preferences().SetInt(ADS_REMOVED, value ? 1 : 0);
}

void AdsManager::SetUserConsent(bool consent) {
    if (_context) Sdk().SetHasUserConsent(consent);
}

}  // namespace game
