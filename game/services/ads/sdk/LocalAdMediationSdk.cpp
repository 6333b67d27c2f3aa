/*
 * Simulates an ad mediation service inside the process: random draws decide fill, display failure
 * and revenue, and the dispatcher supplies the delays. Full-screen units go from idle to loading
 * to ready, and showing one uses it up. Requests change state at once, while their answers are
 * posted to the dispatcher or emitted from Advance, which the dispatcher polls. Advance also moves
 * the single playback forward, grants rewards and pays banner impressions. Consent is the one
 * piece of state kept on disk.
 */
#include "game/services/ads/sdk/LocalAdMediationSdk.h"

#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace game {

namespace {

constexpr int kNoFill = 204;
constexpr int kNotInitialized = -1;
constexpr int kNotReady = -23;
constexpr int kDisplayFailed = -5602;

// These names go into the recorded events, so changing one changes the record format.
const char* FormatField(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "?";
}

}  // namespace

const char* ToString(AdFormat format) { return FormatField(format); }

LocalAdMediationSdk::LocalAdMediationSdk(SdkDispatcher& dispatcher, EventRecorder& recorder, AdNetworkSettings settings,
                                         std::filesystem::path dataFolder, uint64_t seed)
    : _dispatcher(dispatcher), _recorder(recorder), _settings(std::move(settings)), _random(seed) {
    // Without a data folder the path stays empty, and both LoadConsent and SaveConsent then do
    // nothing: consent lives in memory only.
    if (!dataFolder.empty()) _consentFile = dataFolder / "sdk" / "ad_mediation.json";
    LoadConsent();
    // Set before the poller is added, so the first Advance measures from construction.
    _lastAdvance = _dispatcher.Now();
    _pollerId = _dispatcher.AddPoller([this] { Advance(); });
}

// The poller calls Advance through this object, so it must be removed before the object goes away.
LocalAdMediationSdk::~LocalAdMediationSdk() { _dispatcher.RemovePoller(_pollerId); }

// The ordered JSON keeps insertion order, so "event" comes first in the record and the fields
// follow as the caller listed them.
void LocalAdMediationSdk::Record(const char* event, nlohmann::ordered_json fields) {
    nlohmann::ordered_json record;
    record["event"] = event;
    for (const auto& [key, value] : fields.items()) record[key] = value;
    _recorder.Record(record);
}

void LocalAdMediationSdk::LoadConsent() {
    if (_consentFile.empty()) return;
    std::error_code ignored;
    if (!std::filesystem::exists(_consentFile, ignored)) return;
    nlohmann::json json;
    std::string error;
    // The order of the tests matters: value() throws on JSON that is not an object. A missing key
    // yields null, which is no boolean, so an incomplete file is rejected as a whole and the reads
    // below find the right types.
    if (!engine::ReadJsonFile(_consentFile, json, error) || !json.is_object() ||
        !json.value("consentSet", nlohmann::json()).is_boolean() ||
        !json.value("hasUserConsent", nlohmann::json()).is_boolean()) {
        engine::Log::Warning("[Vexaro SDK] The stored consent state cannot be read; consent will be asked again");
        engine::AtomicFile::KeepAside(_consentFile, "unreadable consent state");
        return;
    }
    _consentSet = json["consentSet"].get<bool>();
    _hasUserConsent = json["hasUserConsent"].get<bool>();
}

void LocalAdMediationSdk::SaveConsent() const {
    if (_consentFile.empty()) return;
    const nlohmann::json json = {{"consentSet", _consentSet}, {"hasUserConsent", _hasUserConsent}};
    std::error_code folderError;
    std::filesystem::create_directories(_consentFile.parent_path(), folderError);
    std::string error;
    if (!engine::AtomicFile::Write(_consentFile, json.dump(2), error)) {
        engine::Log::Warning("[Vexaro SDK] The consent state cannot be stored; it will be asked again next launch");
    }
}

// A refusal is an answer too: passing false still marks the consent as set, and both flags are
// stored.
void LocalAdMediationSdk::SetHasUserConsent(bool consent) {
    _consentSet = true;
    _hasUserConsent = consent;
    SaveConsent();
    Record("set_consent", {{"consent", consent}});
}

void LocalAdMediationSdk::SetSocialNetworkDataProcessingOptions(const std::vector<std::string>& options) {
    _dataProcessingOptions = options;
    Record("set_data_processing_options", {{"options", options}});
}

void LocalAdMediationSdk::InitializeSdk() {
    // Repeated calls, during start-up or after it, do nothing, so OnSdkInitialized is emitted
    // once.
    if (_initialized || _initializing) return;
    // The SDK key must be set before this call. A refused start leaves both flags false, so it can
    // be tried again with a key.
    if (_sdkKey.empty()) {
        engine::Log::Error("[Vexaro SDK] The mediation SDK cannot start without its SDK key");
        return;
    }
    _initializing = true;
    Record("initialize", {{"has_user_id", !_userId.empty()}});
    _dispatcher.Post(_settings.InitLatencySeconds, [this] {
        _initializing = false;
        // Set before the signal goes out, so listeners that ask for ads already find the SDK
        // running.
        _initialized = true;
        Record("initialized");
        OnSdkInitialized.Emit();
    });
}

// Revenue stays 0 here; PayImpression fills it in on its own copy.
AdInfo LocalAdMediationSdk::MakeInfo(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
    AdInfo info;
    info.AdUnitId = adUnitId;
    info.Format = format;
    info.NetworkName = _settings.NetworkName;
    info.Placement = placement;
    return info;
}

// A unit that was never loaded counts as idle, and the lookup adds no entry for it.
LocalAdMediationSdk::LoadState LocalAdMediationSdk::StateOf(AdFormat format, const std::string& adUnitId) const {
    auto found = _loads.find({format, adUnitId});
    return found == _loads.end() ? LoadState::Idle : found->second;
}

bool LocalAdMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return _initialized && StateOf(AdFormat::Interstitial, adUnitId) == LoadState::Ready;
}

bool LocalAdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return _initialized && StateOf(AdFormat::Rewarded, adUnitId) == LoadState::Ready;
}

// Loading before initialisation is not refused here, because FinishLoad tests it when the latency
// is over. With the default times, a load requested together with InitializeSdk succeeds: start-up
// ends at 0.5 s and the load at 1.0 s, provided there is fill.
void LocalAdMediationSdk::Load(AdFormat format, const std::string& adUnitId) {
    const LoadState state = StateOf(format, adUnitId);
    // A request made during a load is dropped without a record; the pending load answers for both.
    if (state == LoadState::Loading) return;
    Record("load", {{"format", FormatField(format)}});
    if (state == LoadState::Ready) {
        // Already holding an ad: it is reported loaded again.
        _dispatcher.Post(0.0, [this, format, adUnitId] {
            auto& signal = format == AdFormat::Interstitial ? OnInterstitialLoaded : OnRewardedAdLoaded;
            signal.Emit(MakeInfo(format, adUnitId));
        });
        return;
    }
    _loads[{format, adUnitId}] = LoadState::Loading;
    _dispatcher.Post(_settings.LoadLatencySeconds, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void LocalAdMediationSdk::FinishLoad(AdFormat format, const std::string& adUnitId) {
    auto& failed = format == AdFormat::Interstitial ? OnInterstitialLoadFailed : OnRewardedAdLoadFailed;
    if (!_initialized) {
        // The state leaves Loading before the signal is emitted, here and in the outcomes below. A
        // listener that retries straight from its failure callback would otherwise have its Load
        // ignored.
        _loads[{format, adUnitId}] = LoadState::Idle;
        Record("load_failed", {{"format", FormatField(format)}, {"code", kNotInitialized}});
        failed.Emit(adUnitId, AdError{kNotInitialized, "SDK not initialized"});
        return;
    }
    if (!_random.Chance(static_cast<float>(_settings.FillRate))) {
        _loads[{format, adUnitId}] = LoadState::Idle;
        Record("load_failed", {{"format", FormatField(format)}, {"code", kNoFill}});
        failed.Emit(adUnitId, AdError{kNoFill, "No Fill"});
        return;
    }
    _loads[{format, adUnitId}] = LoadState::Ready;
    Record("loaded", {{"format", FormatField(format)}});
    auto& loaded = format == AdFormat::Interstitial ? OnInterstitialLoaded : OnRewardedAdLoaded;
    loaded.Emit(MakeInfo(format, adUnitId));
}

void LocalAdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Interstitial, adUnitId, placement);
}

void LocalAdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Rewarded, adUnitId, placement);
}

// Tries to put a loaded ad on screen. Being refused because the unit is not ready or another ad is
// playing leaves the load state alone, so an ad that was ready can still be shown later.
void LocalAdMediationSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Record("show", {{"format", FormatField(format)}, {"placement", placement}});
    AdInfo info = MakeInfo(format, adUnitId, placement);
    auto& displayFailed = format == AdFormat::Interstitial ? OnInterstitialDisplayFailed : OnRewardedAdDisplayFailed;
    const bool ready = _initialized && StateOf(format, adUnitId) == LoadState::Ready;
    if (!ready || _playback) {
        const AdError error{kNotReady, _playback ? "Another ad is showing" : "Ad not ready"};
        Record("display_failed", {{"format", FormatField(format)}, {"code", error.Code}});
        // The captured reference names a signal member of this object, not a local of Show, so it
        // outlives this call.
        _dispatcher.Post(0.0, [&displayFailed, info, error] { displayFailed.Emit(info, error); });
        return;
    }
    // From here the ad is used up, even if the display fails, and the unit needs a new Load before
    // the next show.
    _loads[{format, adUnitId}] = LoadState::Idle;
    if (_random.Chance(static_cast<float>(_settings.DisplayFailRate))) {
        const AdError error{kDisplayFailed, "Ad failed to display"};
        Record("display_failed", {{"format", FormatField(format)}, {"code", error.Code}});
        _dispatcher.Post(0.0, [&displayFailed, info, error] { displayFailed.Emit(info, error); });
        return;
    }
    StartPlayback(std::move(info));
}

void LocalAdMediationSdk::StartPlayback(AdInfo info) {
    AdPlayback playback;
    playback.Info = info;
    playback.DurationSeconds =
        info.Format == AdFormat::Rewarded ? _settings.RewardedSeconds : _settings.InterstitialSeconds;
    _playback = playback;
    // Restarts the clock so that time before the opening is not charged to the ad. If the last
    // poll was at 10.0 s, the ad opens at 10.3 s and the next poll comes at 10.5 s, it has played
    // 0.2 s, not 0.5 s.
    _lastAdvance = _dispatcher.Now();
    if (_presenter) _presenter->OnAdOpened(*_playback);
    // The presenter hears of the ad at once, listeners only through the dispatcher. They get the
    // displayed signal first, then the revenue.
    _dispatcher.Post(0.0, [this, info] {
        Record("displayed", {{"format", FormatField(info.Format)}, {"placement", info.Placement}});
        auto& displayed = info.Format == AdFormat::Interstitial ? OnInterstitialDisplayed : OnRewardedAdDisplayed;
        displayed.Emit(info);
        PayImpression(info);
    });
}

// Revenue comes from the same random generator as fill and display failure, so an added or removed
// draw shifts the results of later ones for a given seed.
double LocalAdMediationSdk::DrawRevenue(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return _random.Range(static_cast<float>(_settings.BannerRevenueMin), static_cast<float>(_settings.BannerRevenueMax));
        case AdFormat::Interstitial:
            return _random.Range(static_cast<float>(_settings.InterstitialRevenueMin),
                                 static_cast<float>(_settings.InterstitialRevenueMax));
        case AdFormat::Rewarded:
            return _random.Range(static_cast<float>(_settings.RewardedRevenueMin), static_cast<float>(_settings.RewardedRevenueMax));
    }
    return 0.0;
}

// Takes a copy, so the amount reaches only the revenue signals; the info sent when the ad is
// hidden still has revenue 0. One impression is emitted twice, on its format's signal and on
// OnAdRevenuePaid, so totals should use just one of them.
void LocalAdMediationSdk::PayImpression(AdInfo info) {
    info.Revenue = DrawRevenue(info.Format);
    Record("revenue_paid", {{"format", FormatField(info.Format)}, {"placement", info.Placement}, {"revenue", info.Revenue}});
    switch (info.Format) {
        case AdFormat::Banner: OnBannerRevenuePaid.Emit(info); break;
        case AdFormat::Interstitial: OnInterstitialRevenuePaid.Emit(info); break;
        case AdFormat::Rewarded: OnRewardedAdRevenuePaid.Emit(info); break;
    }
    OnAdRevenuePaid.Emit(info);
}

// Runs on each dispatcher poll and adds the time since the previous one. The reward is handled
// before closing, so it is emitted ahead of the hidden signal.
void LocalAdMediationSdk::Advance() {
    const double now = _dispatcher.Now();
    const double elapsed = now - _lastAdvance;
    _lastAdvance = now;
    if (_playback) {
        _playback->ElapsedSeconds += elapsed;
        if (_playback->Finished() && !_playback->RewardGranted && _playback->Info.Format == AdFormat::Rewarded) {
            // Marked before emitting, so the reward is paid once even if the presenter keeps the
            // finished ad open for many more polls.
            _playback->RewardGranted = true;
            // Copied because a listener may close the ad during the signal, which clears the
            // playback. The next condition tests _playback again for the same reason.
            const AdInfo info = _playback->Info;
            Record("reward", {{"placement", info.Placement}});
            OnRewardedAdReceivedReward.Emit(info, AdReward{"reward", 1});
        }
        if (_playback && _playback->Finished() && (!_presenter || _presenter->ClosesWhenFinished())) CloseShowingAd();
    }
    for (auto& [adUnitId, banner] : _banners) {
        if (banner.Showing && banner.Loaded && now >= banner.NextRevenueAt) {
            // Counted from now, not from the missed due time, so hidden time is not made up: with
            // a 30 s refresh, a banner hidden for 100 s pays one impression on its return, and the
            // next 30 s later.
            banner.NextRevenueAt = now + _settings.BannerRefreshSeconds;
            PayImpression(MakeInfo(AdFormat::Banner, adUnitId, "banner"));
        }
    }
}

// Serves both the player's close button and the natural end reached in Advance. Without a playback
// it does nothing, so a second close emits no second hidden signal.
void LocalAdMediationSdk::CloseShowingAd() {
    if (!_playback) return;
    const AdPlayback closed = *_playback;
    // Cleared before the presenter and listeners are told, so a new ad requested in response is
    // not refused because another is showing.
    _playback.reset();
    Record("hidden", {{"format", FormatField(closed.Info.Format)},
                      {"placement", closed.Info.Placement},
                      {"closed_early", !closed.Finished()}});
    if (_presenter) _presenter->OnAdClosed(closed);
    const AdInfo info = closed.Info;
    _dispatcher.Post(0.0, [this, info] {
        auto& hidden = info.Format == AdFormat::Interstitial ? OnInterstitialHidden : OnRewardedAdHidden;
        hidden.Emit(info);
    });
}

void LocalAdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Creates the entry or reuses an existing one. A reused banner takes the new position but
    // keeps its shown and loaded state, and LoadBanner then skips it if it is already loaded or
    // loading.
    Banner& banner = _banners[adUnitId];
    banner.Position = position;
    Record("banner_create", {{"position", position == BannerPosition::BottomCenter ? "bottom_center" : "top_center"}});
    LoadBanner(adUnitId);
}

void LocalAdMediationSdk::LoadBanner(const std::string& adUnitId) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end() || found->second.Loading || found->second.Loaded) return;
    found->second.Loading = true;
    _dispatcher.Post(_settings.LoadLatencySeconds, [this, adUnitId] {
        // Looked up again because the banner may have been destroyed during the latency; the
        // result is then dropped without a signal or a retry.
        auto banner = _banners.find(adUnitId);
        if (banner == _banners.end()) return;
        banner->second.Loading = false;
        // Before initialisation the test stops at the first part, so no random number is drawn.
        if (_initialized && _random.Chance(static_cast<float>(_settings.FillRate))) {
            banner->second.Loaded = true;
            // The first impression is due at once: it is paid on the next poll that finds the
            // banner showing.
            banner->second.NextRevenueAt = _dispatcher.Now();
            Record("loaded", {{"format", "banner"}});
            OnBannerLoaded.Emit(MakeInfo(AdFormat::Banner, adUnitId));
            return;
        }
        Record("load_failed", {{"format", "banner"}, {"code", _initialized ? kNoFill : kNotInitialized}});
        OnBannerLoadFailed.Emit(adUnitId, AdError{_initialized ? kNoFill : kNotInitialized, "No Fill"});
        // Banners refresh on their own: the next try comes with the next refresh.
        _dispatcher.Post(_settings.BannerRefreshSeconds, [this, adUnitId] { LoadBanner(adUnitId); });
    });
}

void LocalAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) {
    auto found = _banners.find(adUnitId);
    if (found != _banners.end()) found->second.Background = color;
}

// Showing does not depend on loading: a banner may be shown before its ad arrives, and Advance
// pays only when both are true. An unknown unit or a repeated call changes nothing and records
// nothing.
void LocalAdMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end() || found->second.Showing) return;
    found->second.Showing = true;
    Record("banner_show");
}

void LocalAdMediationSdk::HideBanner(const std::string& adUnitId) {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end() || !found->second.Showing) return;
    found->second.Showing = false;
    Record("banner_hide");
}

void LocalAdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    // Erasing the entry also ends the retry chain, since LoadBanner returns when it finds no
    // banner.
    if (_banners.erase(adUnitId) > 0) Record("banner_destroy");
}

bool LocalAdMediationSdk::IsBannerShowing(const std::string& adUnitId) const {
    auto found = _banners.find(adUnitId);
    return found != _banners.end() && found->second.Showing;
}

// An empty result means that the banner does not exist; a hidden banner still reports its
// position.
std::optional<BannerPosition> LocalAdMediationSdk::BannerPositionOf(const std::string& adUnitId) const {
    auto found = _banners.find(adUnitId);
    if (found == _banners.end()) return std::nullopt;
    return found->second.Position;
}

}  // namespace game
