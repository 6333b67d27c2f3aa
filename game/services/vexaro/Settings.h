#pragma once

#include "game/services/core/ServicesClock.h"

#include <string>

namespace game {

struct VexaroSettings;

// The services layer's own player settings, kept in the preferences: two toggles, the date of the
// first run and the services' user id. Loaded once per run by the services root.
class Settings {
public:
    static constexpr const char* VIBRO_KEY = "vibro";
    static constexpr const char* SOUND_KEY = "sound";
    static constexpr const char* START_GAME_STAMP = "start_game_stamp";
    static constexpr const char* USER_ID = "vexaro_internal_user_id";

    static bool VibrationIsActive() { return _vibrationIsActive; }
    static void SetVibrationIsActive(bool active);
    static bool SoundIsActive() { return _soundIsActive; }
    static void SetSoundIsActive(bool active);
    // True only in the run in which these settings were first created.
    static bool IsFirstRun() { return _isFirstRun; }
    static bool IsLoad() { return isLoad; }
    // A random version-4 UUID in lower-case hexadecimal with hyphens.
    static const std::string& UserId() { return _userId; }

    // The asset is not read; it is there for the SDK settings that may need it.
    static void Load(const VexaroSettings& vexaroSettings);
    static void LoadPlayerSettings();
    static void CreateUserId();
    // The date of the first run, or 1 January of year 1 when it is missing or unreadable.
    static LocalDate GetStartGameDate();
    static void UpdateMaxSettings(const VexaroSettings&) {}

    // A fresh run's state (every run starts from it; tests start from it too).
    static void ResetForNewRun();

private:
    static inline bool _vibrationIsActive = true;
    static inline bool _soundIsActive = true;
    static inline bool _isFirstRun = false;
    static inline bool isLoad = false;
    static inline std::string _userId;
};

}  // namespace game
