/*
 * Keeps the shared settings record and Settings.json in step: the record is loaded at creation,
 * and a toggle or reset changes it in memory first and then writes it whole.
 */
#include "game/persistence/SettingsSaveManager.h"

#include "game/persistence/SerializationManager.h"

namespace game {

void SettingsSaveManager::OnCreated() { _settingsSaveData = SerializationManager::LoadSettingsData(); }

void SettingsSaveManager::ToggleSound() {
    _settingsSaveData.SoundEnabled = !_settingsSaveData.SoundEnabled;
    SaveSettingsData();
}

void SettingsSaveManager::ToggleMusic() {
    _settingsSaveData.MusicEnabled = !_settingsSaveData.MusicEnabled;
    SaveSettingsData();
}

void SettingsSaveManager::ToggleVibrations() {
    _settingsSaveData.VibrationsEnabled = !_settingsSaveData.VibrationsEnabled;
    SaveSettingsData();
}

void SettingsSaveManager::SaveSettingsData() { SerializationManager::SaveSettingsData(_settingsSaveData); }

void SettingsSaveManager::Reset() {
    // The restored values are the initialisers in SettingsSaveData, so changing a default there
    // changes this too.
    _settingsSaveData = SettingsSaveData{};
    SaveSettingsData();
}

}  // namespace game
