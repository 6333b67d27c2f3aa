#pragma once

#include "engine/core/Random.h"
#include "game/services/ads/sdk/AdNetworkSettings.h"
#include "game/services/ads/sdk/IAdMediationSdk.h"
#include "game/services/core/EventRecorder.h"
#include "game/services/core/SdkDispatcher.h"

#include <filesystem>
#include <map>
#include <optional>

namespace game {

// Our own ad mediation SDK over a simulated ad network. Consent is kept in
// <data folder>/sdk/ad_mediation.json; loads answer after the configured latency and fill with the
// configured rate; a shown ad is paid (revenue drawn from the seeded random source), plays for its
// duration and then closes.
class LocalAdMediationSdk : public IAdMediationSdk {
public:
    LocalAdMediationSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, AdNetworkSettings settings,
                        std::filesystem::path dataFolder, uint64_t seed);
    ~LocalAdMediationSdk() override;

    bool HasUserConsent() const override { return _hasUserConsent; }
    bool IsUserConsentSet() const override { return _consentSet; }
    void SetHasUserConsent(bool consent) override;

    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetSocialNetworkDataProcessingOptions(const std::vector<std::string>& options) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    std::string NetworkLabel() const override { return "LocalMediation"; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    bool IsBannerShowing(const std::string& adUnitId) const override;

    const AdPlayback* ShowingAd() const override { return _playback ? &*_playback : nullptr; }
    void CloseShowingAd() override;
    void SetPresenter(IAdPresenter* presenter) override { _presenter = presenter; }

    AdNetworkSettings& Settings() { return _settings; }
    const std::string& UserId() const { return _userId; }
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    const std::vector<std::string>& SocialNetworkDataProcessingOptions() const { return _dataProcessingOptions; }
    std::optional<BannerPosition> BannerPositionOf(const std::string& adUnitId) const;

private:
    enum class LoadState { Idle, Loading, Ready };
    struct Banner {
        BannerPosition Position = BannerPosition::BottomCenter;
        AdColor Background;
        bool Showing = false;
        bool Loaded = false;
        bool Loading = false;
        double NextRevenueAt = 0.0;
    };

    void LoadConsent();
    void SaveConsent() const;
    void Load(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void StartPlayback(AdInfo info);
    void Advance();
    void LoadBanner(const std::string& adUnitId);
    void PayImpression(AdInfo info);
    double DrawRevenue(AdFormat format);
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) const;
    LoadState StateOf(AdFormat format, const std::string& adUnitId) const;
    void Record(const char* event, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    SdkDispatcher& _dispatcher;
    EventRecorder& _recorder;
    AdNetworkSettings _settings;
    std::filesystem::path _consentFile;
    engine::Random _random;
    int _pollerId = 0;
    double _lastAdvance = 0.0;

    bool _consentSet = false;
    bool _hasUserConsent = false;
    bool _initializing = false;
    bool _initialized = false;
    std::string _sdkKey;
    std::string _userId;
    std::vector<std::string> _dataProcessingOptions;

    std::map<std::pair<AdFormat, std::string>, LoadState> _loads;
    std::map<std::string, Banner> _banners;
    std::optional<AdPlayback> _playback;
    IAdPresenter* _presenter = nullptr;
};

}  // namespace game
