#include "game/persistence/SerializationManager.h"

#include "engine/json/SafeJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolder.h"
#include "game/persistence/JsonRecordReader.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

namespace game {

namespace {

using Json = nlohmann::ordered_json;

Json ToJsonValue(const CurrencyData& currency) {
    Json json = Json::object();
    json["CurrencyType"] = static_cast<int32_t>(currency.CurrencyType);
    json["Amount"] = currency.Amount;
    return json;
}

Json ToJsonValue(const SkinDataSave& skin) {
    Json json = Json::object();
    json["SkinID"] = skin.SkinID;
    json["SkinState"] = static_cast<int32_t>(skin.SkinState);
    return json;
}

Json ToJsonValue(const MetaDataSave& meta) {
    Json json = Json::object();
    json["MetaFurnitureId"] = meta.MetaFurnitureId;
    json["_metaFurnitureState"] = static_cast<int32_t>(meta._metaFurnitureState);
    return json;
}

template <typename Entry>
Json ToJsonArray(const std::vector<Entry>& entries) {
    Json array = Json::array();
    for (const Entry& entry : entries) array.push_back(ToJsonValue(entry));
    return array;
}

Json ParseObject(std::string_view text) {
    Json json;
    std::string error;
    if (!engine::ParseJsonSafe(text, json, error)) throw RecordFormatError("", error);
    return json;
}

// Identifiers and counters are never negative; the level index into the starting levels is.
constexpr int kNonNegative = 0;

void ReadSkinList(const JsonRecordReader& reader, std::string_view key, std::vector<SkinDataSave>& out) {
    if (!reader.Has(key)) return;
    out.clear();
    reader.ReadObjects(key, [&out](const JsonRecordReader& entry, size_t) {
        SkinDataSave skin;
        entry.Read("SkinID", skin.SkinID, kNonNegative);
        entry.Read("SkinState", skin.SkinState, SkinState::Use);
        out.push_back(skin);
    });
}

enum class FileRead { Missing, Read, Failed };

FileRead ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& reason) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        if (!error) return FileRead::Missing;
        reason = error.message();
        return FileRead::Failed;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = std::strerror(errno);
        return FileRead::Failed;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) {
        reason = "read error";
        return FileRead::Failed;
    }
    text = contents.str();
    return FileRead::Read;
}

template <typename Record>
Record LoadRecord(const std::filesystem::path& path, Record (*parse)(std::string_view)) {
    std::string text;
    std::string reason;
    const FileRead read = ReadWholeFile(path, text, reason);
    if (read == FileRead::Missing || (read == FileRead::Read && text.empty())) return Record{};
    if (read == FileRead::Read) {
        try {
            return parse(text);
        } catch (const RecordFormatError& e) {
            reason = e.what();
        }
    }
    engine::AtomicFile::KeepAside(path, reason);
    engine::Log::Error("The save file in {} was invalid!", path.string());
    return Record{};
}

bool WriteRecord(const std::filesystem::path& path, const std::string& text) {
    std::string error;
    if (engine::AtomicFile::Write(path, text, error)) return true;
    engine::Log::Error("Cannot save {}: {}", path.string(), error);
    return false;
}

}  // namespace

std::filesystem::path SerializationManager::GameSaveDataPath() { return engine::DataFolder::File(kGameSaveFileName); }

std::filesystem::path SerializationManager::SettingsSaveDataPath() {
    return engine::DataFolder::File(kSettingsFileName);
}

std::string SerializationManager::ToJson(const GameSaveData& data) {
    Json json = Json::object();
    json["TutorialLevel"] = data.TutorialLevel;
    json["StartingLevel"] = data.StartingLevel;
    json["OverallLevel"] = data.OverallLevel;
    json["Currencies"] = ToJsonArray(data.Currencies);
    json["KeysForChests"] = data.KeysForChests;
    json["WeaponDataSaves"] = ToJsonArray(data.WeaponDataSaves);
    json["SkinDataSaves"] = ToJsonArray(data.SkinDataSaves);
    json["CurrentWeaponID"] = data.CurrentWeaponID;
    json["CurrentSkinID"] = data.CurrentSkinID;
    json["MetaDataSaves"] = ToJsonArray(data.MetaDataSaves);
    // Only saves of a player who bought something carry the list.
    if (!data.GrantedPurchases.empty()) json["GrantedPurchases"] = data.GrantedPurchases;
    return json.dump();
}

std::string SerializationManager::ToJson(const SettingsSaveData& data) {
    Json json = Json::object();
    json["SoundEnabled"] = data.SoundEnabled;
    json["MusicEnabled"] = data.MusicEnabled;
    json["VibrationsEnabled"] = data.VibrationsEnabled;
    return json.dump();
}

GameSaveData SerializationManager::GameSaveDataFromJson(std::string_view text) {
    const Json json = ParseObject(text);
    const JsonRecordReader reader(json, "");
    GameSaveData data;
    reader.Read("TutorialLevel", data.TutorialLevel, kNonNegative);
    reader.Read("StartingLevel", data.StartingLevel);
    reader.Read("OverallLevel", data.OverallLevel, kNonNegative);
    reader.ReadObjects("Currencies", [&data](const JsonRecordReader& entry, size_t) {
        CurrencyData currency;
        entry.Read("CurrencyType", currency.CurrencyType, CurrencyType::IAP);
        entry.Read("Amount", currency.Amount);
        data.Currencies.push_back(currency);
    });
    reader.Read("KeysForChests", data.KeysForChests, kNonNegative, 3);
    ReadSkinList(reader, "WeaponDataSaves", data.WeaponDataSaves);
    ReadSkinList(reader, "SkinDataSaves", data.SkinDataSaves);
    reader.Read("CurrentWeaponID", data.CurrentWeaponID, kNonNegative);
    reader.Read("CurrentSkinID", data.CurrentSkinID, kNonNegative);
    reader.ReadObjects("MetaDataSaves", [&data](const JsonRecordReader& entry, size_t) {
        MetaDataSave meta;
        // Files from before the furniture was renamed use the older keys.
        entry.Read(entry.Has("MetaFurnitureId") ? "MetaFurnitureId" : "MetaBuildingId", meta.MetaFurnitureId,
                   kNonNegative);
        entry.Read(entry.Has("_metaFurnitureState") ? "_metaFurnitureState" : "MetaBuildingState",
                   meta._metaFurnitureState, MetaFurnitureState::PremiumBuilding);
        data.MetaDataSaves.push_back(meta);
    });
    if (auto granted = json.find("GrantedPurchases"); granted != json.end() && granted->is_array()) {
        for (const auto& id : *granted) {
            if (id.is_string()) data.GrantedPurchases.push_back(id.get<std::string>());
        }
    }
    return data;
}

SettingsSaveData SerializationManager::SettingsSaveDataFromJson(std::string_view text) {
    const Json json = ParseObject(text);
    const JsonRecordReader reader(json, "");
    SettingsSaveData data;
    reader.Read("SoundEnabled", data.SoundEnabled);
    reader.Read("MusicEnabled", data.MusicEnabled);
    reader.Read("VibrationsEnabled", data.VibrationsEnabled);
    return data;
}

bool SerializationManager::SaveGameData(const GameSaveData& data) {
    // A balance that is not a finite number would be written as null and make the whole file
    // unreadable at the next start.
    for (const CurrencyData& currency : data.Currencies) {
        if (!std::isfinite(currency.Amount)) {
            engine::Log::Error("Not saving {}: a balance is not a finite number", GameSaveDataPath().string());
            return false;
        }
    }
    return WriteRecord(GameSaveDataPath(), ToJson(data));
}

GameSaveData SerializationManager::LoadGameData() { return LoadRecord(GameSaveDataPath(), &GameSaveDataFromJson); }

bool SerializationManager::SaveSettingsData(const SettingsSaveData& data) {
    return WriteRecord(SettingsSaveDataPath(), ToJson(data));
}

SettingsSaveData SerializationManager::LoadSettingsData() {
    return LoadRecord(SettingsSaveDataPath(), &SettingsSaveDataFromJson);
}

std::string SerializationManager::GetByteStringFromSaveFile(const std::filesystem::path& filePath) {
    std::string text;
    std::string reason;
    return ReadWholeFile(filePath, text, reason) == FileRead::Read ? text : std::string();
}

}  // namespace game
