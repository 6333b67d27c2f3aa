/*
 * Builds the local SDKs and what they share, then publishes the finished context for static
 * callers. The constructor settles the preferences first, loads the content files next, and then
 * makes the SDKs, handing the shared dispatcher to those that take it and a named recorder to
 * those whose events are kept. AttachTo is a separate step that puts the dispatcher among the
 * world's systems.
 */
#include "game/services/vexaro/VexaroContext.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/services/notifications/sdk/DesktopNotificationSdk.h"
#include "game/services/notifications/sdk/LocalNotificationSdk.h"
#include "game/services/vexaro/Settings.h"

#include <stdexcept>

namespace game {

namespace {

VexaroContext*& CurrentContext() {
    static VexaroContext* current = nullptr;
    return current;
}

}  // namespace

VexaroContext::VexaroContext(VexaroContextOptions options) : _options(std::move(options)) {
    if (!_options.Preferences) {
        // Without the game's preferences the services keep their own beside their state.
        _ownPreferences = _options.DataFolder.empty()
                              ? std::make_unique<engine::Preferences>(std::filesystem::path())
                              : std::make_unique<engine::Preferences>(_options.DataFolder / "vexaro_prefs.json");
        _options.Preferences = _ownPreferences.get();
    }
    _build = VexaroBuildSettings::Load(VexaroContentFolder());
    _attributionTokens = AttributionConstants::Load(VexaroContentFolder());
    _settingsAsset = VexaroSettings::Load(_options.ContentRoot);

    AdNetworkSettings adNetwork = AdNetworkSettings::Load(VexaroContentFolder() / "AdNetwork.json");
    // The option replaces the value from content and is clamped, so 1.7 counts as 1 and -0.5 as 0.
    if (_options.FillRate) adNetwork.FillRate = std::clamp(*_options.FillRate, 0.0, 1.0);
    _adMediation = std::make_unique<LocalAdMediationSdk>(_dispatcher, MakeRecorder("ad_mediation"), adNetwork,
                                                         _options.DataFolder, _options.Seed);
    _gameAnalytics = std::make_unique<LocalGameAnalyticsSdk>(MakeRecorder("game_analytics"));
    _appAnalytics = std::make_unique<LocalAppAnalyticsSdk>(_dispatcher, MakeRecorder("app_analytics"),
                                                           _build.AppAnalyticsAppId, _options.DataFolder);
    _appMetrics = std::make_unique<LocalAppMetricsSdk>(MakeRecorder("app_metrics"));
    _social = std::make_unique<LocalSocialSdk>(_dispatcher, MakeRecorder("social"));
    _attribution = std::make_unique<LocalAttributionSdk>(_dispatcher, MakeRecorder("attribution"));
    _remoteConfig = std::make_unique<LocalRemoteConfigSdk>(VexaroContentFolder() / "RemoteConfig.json",
                                                           _options.DataFolder);
    StoreSettings store = StoreSettings::Load(VexaroContentFolder());
    // This must come before the next statement, which moves the store settings away.
    _attribution->SetVerificationState(store.ReceiptVerification);
    _store = std::make_unique<LocalStoreSdk>(_dispatcher, MakeRecorder("store"), std::move(store), _options.DataFolder,
                                             _options.Seed);
    EventRecorder& notifications = MakeRecorder("notifications");
    if (!_options.Headless) _notifications = DesktopNotificationSdk::Create(notifications, _dispatcher, _clock);
    // Covers both a headless run and a Create that returned nothing, so Notifications() has an
    // object to refer to either way.
    if (!_notifications) _notifications = std::make_unique<LocalNotificationSdk>(notifications);
    _storeReview = std::make_unique<LocalStoreReviewSdk>(MakeRecorder("store_review"));

    // The app metrics SDK is configured by its key alone and starts with the application.
    try {
        // An exception leaving the constructor would undo the whole context, so a failed start is
        // logged and construction goes on.
        _appMetrics->Activate(_build.AppMetricsApiKey);
    } catch (const std::exception& error) {
        engine::Log::Error("[Vexaro SDK] App metrics cannot start: {}", error.what());
    }
    // A new context is a new run of the services.
    Settings::ResetForNewRun();
    // Published last, so Current() does not hand out a half-built context. A context made while
    // another lives takes its place.
    CurrentContext() = this;
}

VexaroContext::~VexaroContext() {
    // A context that was replaced must not clear the newer one's pointer. When the current one
    // goes, Current() gives null even if an older one still lives.
    if (CurrentContext() == this) CurrentContext() = nullptr;
}

VexaroContext* VexaroContext::Current() { return CurrentContext(); }

void VexaroContext::AttachTo(engine::World& world) {
    world.AddSystem(_dispatcher);
    if (_ownPreferences) world.AddSystem(*_ownPreferences);
}

// The constructor put its own preferences here if the caller passed none, so the pointer is set by
// now.
engine::Preferences& VexaroContext::Preferences() { return *_options.Preferences; }

void VexaroContext::OpenLink(const std::string& address) const {
    if (_linkOpener) {
        _linkOpener(address);
    } else {
        engine::Log::Info("[Vexaro SDK] No browser to open {}", address);
    }
}

EventRecorder& VexaroContext::MakeRecorder(const std::string& sdk) {
    // The time callback captures this context's address, which holds because contexts can be
    // neither copied nor assigned.
    auto recorder = std::make_unique<EventRecorder>(sdk, _options.DataFolder, [this] { return _dispatcher.Now(); });
    EventRecorder& made = *recorder;
    // Use each name once: emplace keeps an existing entry, and the reference returned below would
    // then outlive its recorder.
    _recorders.emplace(sdk, std::move(recorder));
    return made;
}

const EventRecorder& VexaroContext::Recorder(std::string_view sdk) const {
    auto found = _recorders.find(sdk);
    if (found == _recorders.end()) throw std::out_of_range("no SDK named " + std::string(sdk));
    return *found->second;
}

}  // namespace game
