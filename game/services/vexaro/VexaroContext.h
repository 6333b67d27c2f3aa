#pragma once

#include "engine/content/ContentRoot.h"
#include "game/services/ads/sdk/LocalAdMediationSdk.h"
#include "game/services/analytics/sdk/LocalAppAnalyticsSdk.h"
#include "game/services/analytics/sdk/LocalAppMetricsSdk.h"
#include "game/services/analytics/sdk/LocalGameAnalyticsSdk.h"
#include "game/services/analytics/sdk/LocalSocialSdk.h"
#include "game/services/attribution/AttributionConstants.h"
#include "game/services/attribution/sdk/LocalAttributionSdk.h"
#include "game/services/config/sdk/LocalRemoteConfigSdk.h"
#include "game/services/core/EventRecorder.h"
#include "game/services/core/SdkDispatcher.h"
#include "game/services/core/ServicesClock.h"
#include "game/services/notifications/sdk/INotificationSdk.h"
#include "game/services/review/sdk/LocalStoreReviewSdk.h"
#include "game/services/purchase/sdk/LocalStoreSdk.h"
#include "game/services/vexaro/VexaroBuildSettings.h"
#include "game/services/vexaro/VexaroSettings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Preferences;
class World;
}  // namespace engine

namespace game {

struct VexaroContextOptions {
    // Where the SDKs keep their state and their event files; empty keeps everything in memory.
    std::filesystem::path DataFolder;
    std::filesystem::path ContentRoot = engine::ContentRoot::Path();
    engine::Preferences* Preferences = nullptr;
    uint64_t Seed = 1;
    bool Headless = true;
    // Overrides the ad network's fill rate from content (for runs with no ads at all).
    std::optional<double> FillRate;
};

// What the services layer gets from outside the game: the outside SDKs (our local ones), their
// dispatcher, the build settings and the settings asset, the preferences and the device clock.
// One lives for the whole run; the services' static entry points reach it through Current().
// Add Dispatcher() to the world so the SDKs' callbacks arrive.
class VexaroContext {
public:
    explicit VexaroContext(VexaroContextOptions options);
    ~VexaroContext();
    VexaroContext(const VexaroContext&) = delete;
    VexaroContext& operator=(const VexaroContext&) = delete;

    // The live context, or nothing before one is made.
    static VexaroContext* Current();

    // Adds the dispatcher (and the preferences, when they are not yet) to the world's systems.
    void AttachTo(engine::World& world);

    SdkDispatcher& Dispatcher() { return _dispatcher; }
    IAdMediationSdk& AdMediation() { return *_adMediation; }
    IGameAnalyticsSdk& GameAnalytics() { return *_gameAnalytics; }
    IAppAnalyticsSdk& AppAnalytics() { return *_appAnalytics; }
    IAppMetricsSdk& AppMetrics() { return *_appMetrics; }
    ISocialSdk& Social() { return *_social; }
    IAttributionSdk& Attribution() { return *_attribution; }
    IRemoteConfigSdk& RemoteConfig() { return *_remoteConfig; }
    IStoreSdk& Store() { return *_store; }
    // Desktop notifications in a window with a session bus; recorded only otherwise.
    INotificationSdk& Notifications() { return *_notifications; }
    IStoreReviewSdk& StoreReview() { return *_storeReview; }

    // The local SDKs themselves, for the tools and tests that steer them.
    LocalAdMediationSdk& LocalAdMediation() { return *_adMediation; }
    LocalAppAnalyticsSdk& LocalAppAnalytics() { return *_appAnalytics; }
    LocalGameAnalyticsSdk& LocalGameAnalytics() { return *_gameAnalytics; }
    LocalSocialSdk& LocalSocial() { return *_social; }
    LocalAttributionSdk& LocalAttribution() { return *_attribution; }
    LocalRemoteConfigSdk& LocalRemoteConfig() { return *_remoteConfig; }
    LocalStoreSdk& LocalStore() { return *_store; }
    LocalStoreReviewSdk& LocalStoreReview() { return *_storeReview; }
    // What one SDK received: "game_analytics", "app_analytics", "app_metrics", "social",
    // "attribution", "ad_mediation", "store", "notifications" or "store_review".
    const EventRecorder& Recorder(std::string_view sdk) const;

    const VexaroBuildSettings& Build() const { return _build; }
    VexaroBuildSettings& MutableBuild() { return _build; }
    const AttributionConstants& AttributionTokens() const { return _attributionTokens; }
    // The settings asset, or nothing when content has none.
    const std::optional<VexaroSettings>& SettingsAsset() const { return _settingsAsset; }
    void SetSettingsAsset(std::optional<VexaroSettings> asset) { _settingsAsset = std::move(asset); }

    engine::Preferences& Preferences();
    // Opens a web address in the player's browser; a run with no window has no browser (logged).
    void SetLinkOpener(std::function<void(const std::string&)> opener) { _linkOpener = std::move(opener); }
    void OpenLink(const std::string& address) const;
    ServicesClock& Clock() { return _clock; }
    const std::filesystem::path& DataFolder() const { return _options.DataFolder; }
    const std::filesystem::path& ContentRoot() const { return _options.ContentRoot; }
    std::filesystem::path VexaroContentFolder() const { return _options.ContentRoot / "Vexaro"; }
    bool Headless() const { return _options.Headless; }
    uint64_t Seed() const { return _options.Seed; }

private:
    EventRecorder& MakeRecorder(const std::string& sdk);

    VexaroContextOptions _options;
    std::unique_ptr<engine::Preferences> _ownPreferences;
    SdkDispatcher _dispatcher;
    ServicesClock _clock;
    VexaroBuildSettings _build;
    AttributionConstants _attributionTokens;
    std::optional<VexaroSettings> _settingsAsset;
    std::map<std::string, std::unique_ptr<EventRecorder>, std::less<>> _recorders;
    std::unique_ptr<LocalAdMediationSdk> _adMediation;
    std::unique_ptr<LocalGameAnalyticsSdk> _gameAnalytics;
    std::unique_ptr<LocalAppAnalyticsSdk> _appAnalytics;
    std::unique_ptr<LocalAppMetricsSdk> _appMetrics;
    std::unique_ptr<LocalSocialSdk> _social;
    std::unique_ptr<LocalAttributionSdk> _attribution;
    std::unique_ptr<LocalRemoteConfigSdk> _remoteConfig;
    std::unique_ptr<LocalStoreSdk> _store;
    std::unique_ptr<INotificationSdk> _notifications;
    std::unique_ptr<LocalStoreReviewSdk> _storeReview;
    std::function<void(const std::string&)> _linkOpener;
};

}  // namespace game
