/*
 * Fills a VexaroBuildSettings from the JSON file in the given folder. The struct starts with its
 * declared defaults and each Read call is handed one field to fill, so a file that cannot be read
 * gives the defaults back untouched. Errors gather in the reader and are logged together once the
 * last field is done.
 */
#include "game/services/vexaro/VexaroBuildSettings.h"

#include "game/services/core/SettingsReader.h"

namespace game {

VexaroBuildSettings VexaroBuildSettings::Load(const std::filesystem::path& vexaroContentFolder) {
    VexaroBuildSettings settings;
    nlohmann::json json;
    if (!ReadSettingsFile(vexaroContentFolder / kFileName, json)) return settings;
    SettingsReader reader(json, kFileName);
    reader.Read("productName", settings.ProductName);
    reader.Read("appVersion", settings.AppVersion);
    reader.Read("mediationSdkKey", settings.MediationSdkKey);
    reader.Read("bannerAdUnit", settings.BannerAdUnit);
    reader.Read("interstitialAdUnit", settings.InterstitialAdUnit);
    reader.Read("rewardedAdUnit", settings.RewardedAdUnit);
    reader.Read("attributionAppToken", settings.AttributionAppToken);
    reader.Read("attributionEnvironment", settings.AttributionEnvironment);
    reader.Read("appOpenToken", settings.AppOpenToken);
    reader.Read("retentionToken", settings.RetentionToken);
    reader.Read("appMetricsApiKey", settings.AppMetricsApiKey);
    reader.Read("appAnalyticsAppId", settings.AppAnalyticsAppId);
    reader.Read("internetProbeAddress", settings.InternetProbeAddress);
    // The two numbers bound the accepted timeout: 90 would be out of range and leave the default
    // of 5 seconds.
    reader.Read("internetProbeTimeoutSeconds", settings.InternetProbeTimeoutSeconds, 0.5, 60.0);
    reader.Read("headlessInternetProbe", settings.HeadlessInternetProbe);
    reader.Read("headlessConsentAutoAccept", settings.HeadlessConsentAutoAccept);
    reader.LogErrors();
    return settings;
}

}  // namespace game
