/*
 * Builds the ad network's settings by laying the values of a JSON file over the struct's defaults,
 * with the permitted range given beside each number.
 */
#include "game/services/ads/sdk/AdNetworkSettings.h"

#include "game/services/core/SettingsReader.h"

namespace game {

AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& file) {
    AdNetworkSettings settings;
    nlohmann::json json;
    // When the file cannot be read, the untouched defaults are returned.
    if (!ReadSettingsFile(file, json)) return settings;
    SettingsReader reader(json, file.filename().string());
    constexpr double kHour = 3600.0;
    reader.Read("initLatencySeconds", settings.InitLatencySeconds, 0.0, kHour);
    reader.Read("loadLatencySeconds", settings.LoadLatencySeconds, 0.0, kHour);
    reader.Read("fillRate", settings.FillRate, 0.0, 1.0);
    reader.Read("displayFailRate", settings.DisplayFailRate, 0.0, 1.0);
    reader.Read("interstitialSeconds", settings.InterstitialSeconds, 0.0, kHour);
    reader.Read("rewardedSeconds", settings.RewardedSeconds, 0.0, kHour);
    // The lower limit is 1 s, not 0: the refresh time spaces banner payments and load retries, and
    // at 0 a showing banner would be paid on each poll.
    reader.Read("bannerRefreshSeconds", settings.BannerRefreshSeconds, 1.0, kHour);
    reader.ReadRange("interstitialRevenueUsd", settings.InterstitialRevenueMin, settings.InterstitialRevenueMax, 0.0, 100.0);
    reader.ReadRange("rewardedRevenueUsd", settings.RewardedRevenueMin, settings.RewardedRevenueMax, 0.0, 100.0);
    reader.ReadRange("bannerRevenueUsd", settings.BannerRevenueMin, settings.BannerRevenueMax, 0.0, 100.0);
    reader.Read("networkName", settings.NetworkName);
    reader.LogErrors();
    return settings;
}

}  // namespace game
