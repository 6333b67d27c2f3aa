#pragma once

#include <filesystem>
#include <string>

namespace game {

// The build settings of the services layer: the outside SDKs' keys, ids and tokens, the ad units
// and the internet probe address. Read from content/Vexaro/BuildSettings.json. None of these values
// is ever written to a log.
struct VexaroBuildSettings {
    std::string ProductName = "Brimwarden";
    std::string AppVersion = "0.0.0";
    std::string MediationSdkKey;
    std::string BannerAdUnit;
    std::string InterstitialAdUnit;
    std::string RewardedAdUnit;
    std::string AttributionAppToken;
    std::string AttributionEnvironment = "sandbox";
    std::string AppOpenToken;
    std::string RetentionToken;
    std::string AppMetricsApiKey;
    std::string AppAnalyticsAppId;
    std::string InternetProbeAddress;
    double InternetProbeTimeoutSeconds = 5.0;
    // Headless runs answer the internet probe offline, touching no network; true sends the real one.
    bool HeadlessInternetProbe = false;
    // Headless runs have nobody to answer the consent dialog; this lets them accept it.
    bool HeadlessConsentAutoAccept = true;

    static constexpr const char* kFileName = "BuildSettings.json";
    // Defaults for what the file lacks or gets wrong; errors are logged naming the field.
    static VexaroBuildSettings Load(const std::filesystem::path& vexaroContentFolder);
};

}  // namespace game
