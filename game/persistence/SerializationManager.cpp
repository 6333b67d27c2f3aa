#include "game/persistence/SerializationManager.h"

#include "engine/json/JsonObjectText.h"
#include "engine/log/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/RegularFile.h"
#include "game/persistence/JsonRecordReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

Json ToJsonValue(const QuestDataSave& quest) {
    Json json = Json::object();
    json["QuestId"] = quest.QuestId;
    json["Progress"] = quest.Progress;
    json["Claimed"] = quest.Claimed;
    return json;
}

template <typename Entry>
Json ToJsonArray(const std::vector<Entry>& entries) {
    Json array = Json::array();
    for (const Entry& entry : entries) array.push_back(ToJsonValue(entry));
    return array;
}

// A record file larger than this is not one the game wrote.
constexpr uintmax_t kMaxRecordBytes = 1024 * 1024;

constexpr std::array<std::string_view, 16> kGameSaveKeys = {
    "TutorialLevel",  "StartingLevel",   "OverallLevel",  "Currencies",    "KeysForChests",   "WeaponDataSaves",
    "SkinDataSaves", "CurrentWeaponID", "CurrentSkinID", "MetaDataSaves", "GrantedPurchases", "RedeemedCodes",
    "DailyRewardLastClaim", "DailyRewardStreak", "QuestsDay", "Quests"};
constexpr std::array<std::string_view, 3> kSettingsKeys = {"SoundEnabled", "MusicEnabled", "VibrationsEnabled"};

// The parsed object of a record's text and the members it does not read. Only text that is not a
// JSON object at all is refused; a field that cannot be used falls back alone (see the lenient reader).
template <size_t KnownCount>
Json ParseRecord(std::string_view text, const std::array<std::string_view, KnownCount>& known, BaseSaveData& record) {
    Json json;
    std::vector<engine::JsonMemberText> members;
    std::string error;
    if (!engine::JsonObjectText::Parse(text, json, members, error)) throw RecordFormatError("", error);
    for (engine::JsonMemberText& member : members) {
        if (std::find(known.begin(), known.end(), member.Key) == known.end()) {
            record.UnknownKeys.push_back(std::move(member));
        }
    }
    return json;
}

void ReportField(const std::string& message) { engine::Log::Warning("Save record field {}", message); }

// A list of ids: entries that are not strings are dropped alone.
void ReadStrings(const Json& json, const char* key, std::vector<std::string>& out) {
    const auto list = json.find(key);
    if (list == json.end() || !list->is_array()) return;
    for (const auto& id : *list) {
        if (id.is_string()) out.push_back(id.get<std::string>());
    }
}

// Counters are never negative; the level index into the starting levels is.
constexpr int kNonNegative = 0;

void ReadSkinList(const JsonRecordReader& reader, std::string_view key, std::vector<SkinDataSave>& out) {
    if (!reader.Has(key)) return;
    out.clear();
    reader.ReadObjects(key, [&out](const JsonRecordReader& entry, size_t) {
        SkinDataSave skin;
        // An entry for no skin in particular is dropped; the catalogue adds the skin back locked.
        if (!entry.ReadId("SkinID", skin.SkinID)) return;
        entry.Read("SkinState", skin.SkinState, SkinState::Use);
        out.push_back(skin);
    });
}

template <typename Record>
Record LoadRecord(const std::filesystem::path& path, Record (*parse)(std::string_view)) {
    std::string text;
    std::string reason;
    const engine::RegularFile::Read read = engine::RegularFile::ReadAll(path, kMaxRecordBytes, text, reason);
    if (read == engine::RegularFile::Read::Missing) return Record{};
    if (read == engine::RegularFile::Read::Done) {
        // The game never writes an empty record: an empty file is a lost one, not a new game.
        if (text.empty()) reason = "the file is empty";
        else {
            try {
                return parse(text);
            } catch (const RecordFormatError& e) {
                reason = e.what();
            }
        }
    }
    engine::AtomicFile::KeepAside(path, reason);
    engine::Log::Error("The save file in {} was invalid!", path.string());
    return Record{};
}

bool WriteRecord(const std::filesystem::path& path, const std::string& text, std::string& error) {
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
    if (!data.RedeemedCodes.empty()) json["RedeemedCodes"] = data.RedeemedCodes;
    // The daily reward and quest entries appear once those features were first used.
    if (!data.DailyRewardLastClaim.empty()) {
        json["DailyRewardLastClaim"] = data.DailyRewardLastClaim;
        json["DailyRewardStreak"] = data.DailyRewardStreak;
    }
    if (!data.QuestsDay.empty()) {
        json["QuestsDay"] = data.QuestsDay;
        json["Quests"] = ToJsonArray(data.Quests);
    }
    return engine::JsonObjectText::Append(json.dump(), data.UnknownKeys);
}

std::string SerializationManager::ToJson(const SettingsSaveData& data) {
    Json json = Json::object();
    json["SoundEnabled"] = data.SoundEnabled;
    json["MusicEnabled"] = data.MusicEnabled;
    json["VibrationsEnabled"] = data.VibrationsEnabled;
    return engine::JsonObjectText::Append(json.dump(), data.UnknownKeys);
}

GameSaveData SerializationManager::GameSaveDataFromJson(std::string_view text) {
    GameSaveData data;
    const Json json = ParseRecord(text, kGameSaveKeys, data);
    const JsonRecordReader reader(json, "", &ReportField);
    reader.Read("TutorialLevel", data.TutorialLevel, kNonNegative);
    reader.Read("StartingLevel", data.StartingLevel);
    reader.Read("OverallLevel", data.OverallLevel, kNonNegative);
    reader.ReadObjects("Currencies", [&data](const JsonRecordReader& entry, size_t) {
        CurrencyData currency;
        // A balance of no known currency must not be counted as some other one.
        if (!entry.Read("CurrencyType", currency.CurrencyType, CurrencyType::IAP)) return;
        entry.Read("Amount", currency.Amount);
        data.Currencies.push_back(currency);
    });
    reader.Read("KeysForChests", data.KeysForChests, kNonNegative, 3);
    ReadSkinList(reader, "WeaponDataSaves", data.WeaponDataSaves);
    ReadSkinList(reader, "SkinDataSaves", data.SkinDataSaves);
    reader.ReadId("CurrentWeaponID", data.CurrentWeaponID);
    reader.ReadId("CurrentSkinID", data.CurrentSkinID);
    reader.ReadObjects("MetaDataSaves", [&data](const JsonRecordReader& entry, size_t index) {
        MetaDataSave meta;
        // Pieces are saved in id order from 0, so a piece whose id cannot be read is the one at its place.
        meta.MetaFurnitureId = static_cast<int>(index);
        // Files from before the furniture was renamed use the older keys.
        entry.ReadId(entry.Has("MetaFurnitureId") ? "MetaFurnitureId" : "MetaBuildingId", meta.MetaFurnitureId);
        entry.Read(entry.Has("_metaFurnitureState") ? "_metaFurnitureState" : "MetaBuildingState",
                   meta._metaFurnitureState, MetaFurnitureState::PremiumBuilding);
        data.MetaDataSaves.push_back(meta);
    });
    ReadStrings(json, "GrantedPurchases", data.GrantedPurchases);
    ReadStrings(json, "RedeemedCodes", data.RedeemedCodes);
    reader.Read("DailyRewardLastClaim", data.DailyRewardLastClaim);
    reader.Read("DailyRewardStreak", data.DailyRewardStreak, kNonNegative);
    reader.Read("QuestsDay", data.QuestsDay);
    reader.ReadObjects("Quests", [&data](const JsonRecordReader& entry, size_t) {
        QuestDataSave quest;
        // A quest of no known id is dropped; the day's draw fills its place again.
        if (!entry.Read("QuestId", quest.QuestId) || quest.QuestId.empty()) return;
        entry.Read("Progress", quest.Progress, kNonNegative);
        entry.Read("Claimed", quest.Claimed);
        data.Quests.push_back(quest);
    });
    return data;
}

SettingsSaveData SerializationManager::SettingsSaveDataFromJson(std::string_view text) {
    SettingsSaveData data;
    const Json json = ParseRecord(text, kSettingsKeys, data);
    const JsonRecordReader reader(json, "", &ReportField);
    reader.Read("SoundEnabled", data.SoundEnabled);
    reader.Read("MusicEnabled", data.MusicEnabled);
    reader.Read("VibrationsEnabled", data.VibrationsEnabled);
    return data;
}

bool SerializationManager::SaveGameData(const GameSaveData& data) {
    std::string error;
    return SaveGameData(data, error);
}

bool SerializationManager::SaveGameData(const GameSaveData& data, std::string& error) {
    // A balance that is not a finite number would be written as null and lose that balance at the
    // next start.
    for (const CurrencyData& currency : data.Currencies) {
        if (!std::isfinite(currency.Amount)) {
            error = "a balance is not a finite number";
            engine::Log::Error("Not saving {}: {}", GameSaveDataPath().string(), error);
            return false;
        }
    }
    return WriteRecord(GameSaveDataPath(), ToJson(data), error);
}

GameSaveData SerializationManager::LoadGameData() { return LoadRecord(GameSaveDataPath(), &GameSaveDataFromJson); }

bool SerializationManager::SaveSettingsData(const SettingsSaveData& data) {
    std::string error;
    return WriteRecord(SettingsSaveDataPath(), ToJson(data), error);
}

SettingsSaveData SerializationManager::LoadSettingsData() {
    return LoadRecord(SettingsSaveDataPath(), &SettingsSaveDataFromJson);
}

std::string SerializationManager::GetByteStringFromSaveFile(const std::filesystem::path& filePath) {
    std::string text;
    std::string reason;
    return engine::RegularFile::ReadAll(filePath, kMaxRecordBytes, text, reason) == engine::RegularFile::Read::Done
               ? text
               : std::string();
}

}  // namespace game
