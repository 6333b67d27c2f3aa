#pragma once

#include <string>

namespace game {

enum class AdFormat { Banner, Interstitial, Rewarded };

const char* ToString(AdFormat format);

// What the mediation SDK tells about one ad: which unit, from which network, shown where, and the
// revenue of its impression (US dollars, 0 until the impression is paid).
struct AdInfo {
    std::string AdUnitId;
    AdFormat Format = AdFormat::Interstitial;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

struct AdColor {
    unsigned char R = 255, G = 255, B = 255, A = 255;
};

// A full-screen ad on screen: a window overlay draws it (countdown from Remaining()) and may close
// it early; headless it runs to its end.
struct AdPlayback {
    AdInfo Info;
    double DurationSeconds = 0.0;
    double ElapsedSeconds = 0.0;
    bool RewardGranted = false;

    bool Finished() const { return ElapsedSeconds >= DurationSeconds; }
    double Remaining() const { return Finished() ? 0.0 : DurationSeconds - ElapsedSeconds; }
};

}  // namespace game
