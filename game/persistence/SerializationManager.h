#pragma once

#include "game/persistence/GameSaveData.h"
#include "game/persistence/SettingsSaveData.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The file store of the two records: SaveData.json and Settings.json in the data folder, each one
// JSON object on one line with the keys in the records' field order.
//
// Files are replaced atomically, so a crash during a save leaves the previous file. Reading is
// lenient: a field that cannot be used falls back alone (logged), and keys this version does not
// know are kept and written back. A file that is not a JSON object at all, is empty, is larger than
// 1 MiB or is not a regular file is moved aside (SaveData.json.bad-<UTC time>) before the defaults
// are used, so the next save cannot destroy what it held.
class SerializationManager {
public:
    static constexpr const char* kGameSaveFileName = "SaveData.json";
    static constexpr const char* kSettingsFileName = "Settings.json";

    static std::filesystem::path GameSaveDataPath();
    static std::filesystem::path SettingsSaveDataPath();

    // False when the file could not be written (logged, and why in `error`); the previous file is
    // then untouched.
    static bool SaveGameData(const GameSaveData& data);
    static bool SaveGameData(const GameSaveData& data, std::string& error);
    // The saved record, or the defaults when the file is missing, empty or unusable.
    static GameSaveData LoadGameData();
    static bool SaveSettingsData(const SettingsSaveData& data);
    static SettingsSaveData LoadSettingsData();

    // The whole text of the file, or "" when it does not exist or cannot be read.
    static std::string GetByteStringFromSaveFile(const std::filesystem::path& filePath);

    static std::string ToJson(const GameSaveData& data);
    static std::string ToJson(const SettingsSaveData& data);
    // Throw RecordFormatError only when the text is not a JSON object (defaults first, then the keys found).
    static GameSaveData GameSaveDataFromJson(std::string_view text);
    static SettingsSaveData SettingsSaveDataFromJson(std::string_view text);
};

}  // namespace game
