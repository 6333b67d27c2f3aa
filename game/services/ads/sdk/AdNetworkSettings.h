#pragma once

#include <filesystem>
#include <string>

namespace game {

// How the local ad network behaves: how long it takes to answer, how often it has an ad to give
// (fill rate 0 to 1), how long its ads play and what an impression pays. Read from
// content/Vexaro/AdNetwork.json.
struct AdNetworkSettings {
    double InitLatencySeconds = 0.5;
    double LoadLatencySeconds = 1.0;
    double FillRate = 1.0;
    double DisplayFailRate = 0.0;
    double InterstitialSeconds = 5.0;
    double RewardedSeconds = 15.0;
    double BannerRefreshSeconds = 30.0;
    double InterstitialRevenueMin = 0.005, InterstitialRevenueMax = 0.03;
    double RewardedRevenueMin = 0.01, RewardedRevenueMax = 0.05;
    double BannerRevenueMin = 0.0002, BannerRevenueMax = 0.001;
    std::string NetworkName = "LocalAdNetwork";

    // Defaults for what the file lacks or gets wrong; errors are logged naming the field.
    static AdNetworkSettings Load(const std::filesystem::path& file);
};

}  // namespace game
