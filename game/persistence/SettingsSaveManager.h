#pragma once

#include "engine/core/Component.h"
#include "game/persistence/SettingsSaveData.h"

namespace game {

// Owns the settings record of Settings.json. One instance lives for the whole run; the record
// itself is shared by every reader through Data().
class SettingsSaveManager : public engine::Component {
public:
    static const SettingsSaveData& Data() { return _settingsSaveData; }

    // Reads Settings.json.
    void OnCreated() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrations();
    void SaveSettingsData();
    // Sound on, music on, vibrations off, saved.
    void Reset();

private:
    static inline SettingsSaveData _settingsSaveData;
};

}  // namespace game
