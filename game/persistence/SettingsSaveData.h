#pragma once

#include "game/persistence/BaseSaveData.h"

namespace game {

// The player's settings, written as one JSON object to Settings.json.
struct SettingsSaveData : BaseSaveData {
    bool SoundEnabled = true;
    bool MusicEnabled = true;
    bool VibrationsEnabled = false;

    friend bool operator==(const SettingsSaveData&, const SettingsSaveData&) = default;
};

}  // namespace game
