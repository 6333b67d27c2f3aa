#pragma once

#include "engine/sequence/Sequence.h"

#include <string>

namespace game {

// The remote settings the game reads, by key, with the value to use when the remote configuration
// does not know the key or holds a value of another kind. Every read is answered at once; without
// the services layer the defaults are returned.
class RemoteConfigs {
public:
    static constexpr const char* kCamDam = "CamDam_v14";
    static constexpr const char* kCameraABTest = "CameraABTest_v1";
    static constexpr const char* kInGameAdsEnabled = "InGameAds_v1";

    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool IsReady();

    // The same reads, chosen by the default's type: Get("CamDam_v14", 0), Get("Speed", 1.5f).
    static int Get(const std::string& key, int defaultValue) { return GetInt(key, defaultValue); }
    static float Get(const std::string& key, float defaultValue) { return GetFloat(key, defaultValue); }
    static double Get(const std::string& key, double defaultValue) {
        return GetFloat(key, static_cast<float>(defaultValue));
    }
    static std::string Get(const std::string& key, const std::string& defaultValue) {
        return GetString(key, defaultValue);
    }
    static std::string Get(const std::string& key, const char* defaultValue) {
        return GetString(key, defaultValue);
    }

    // The enemies' difficulty setting (0 to 3).
    static int CamDam_v14() { return GetInt(kCamDam, 0); }
    // Which gameplay camera the player gets (0 to 3).
    static int CameraABTest() { return GetInt(kCameraABTest, 0); }
    // 1 shows the in-game ad placements of a level.
    static int InGameAdsEnabled() { return GetInt(kInGameAdsEnabled, 0); }

    // The start of the remote configuration, run by the shared sequence host: waits until the
    // configuration has its values and reports it.
    static engine::Sequence InitializeSequence();
};

}  // namespace game
