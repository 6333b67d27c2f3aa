#include "game/persistence/JsonRecordReader.h"
#include "game/persistence/SerializationManager.h"
#include "tests/game/persistence/SaveFolderFixture.h"

#include <functional>

namespace game {
namespace {

using testing_support::LogRecorder;
using testing_support::ReadText;
using testing_support::WriteText;

// A fresh game with two weapons, two body forms, two furniture pieces and one coin balance.
constexpr const char* kFreshGameText =
    R"({"TutorialLevel":0,"StartingLevel":0,"OverallLevel":0,"Currencies":[{"CurrencyType":0,"Amount":0.0}],)"
    R"("KeysForChests":0,"WeaponDataSaves":[{"SkinID":0,"SkinState":2},{"SkinID":1,"SkinState":0}],)"
    R"("SkinDataSaves":[{"SkinID":0,"SkinState":2},{"SkinID":1,"SkinState":0}],"CurrentWeaponID":0,)"
    R"("CurrentSkinID":0,"MetaDataSaves":[{"MetaFurnitureId":0,"_metaFurnitureState":0},)"
    R"({"MetaFurnitureId":1,"_metaFurnitureState":0}]})";

GameSaveData FreshGame() {
    GameSaveData data;
    data.Currencies = {{CurrencyType::Soft, 0.0}};
    data.WeaponDataSaves = {{0, SkinState::Use}, {1, SkinState::Lock}};
    data.SkinDataSaves = data.WeaponDataSaves;
    data.MetaDataSaves = {{0, MetaFurnitureState::NotBuilt}, {1, MetaFurnitureState::NotBuilt}};
    return data;
}

GameSaveData Advanced() {
    GameSaveData data;
    data.TutorialLevel = 3;
    data.StartingLevel = -1;
    data.OverallLevel = 2;
    data.Currencies = {{CurrencyType::Soft, 15.7}, {CurrencyType::Hard, -30.0}};
    data.KeysForChests = 3;
    data.WeaponDataSaves = {{0, SkinState::Unlock}, {1, SkinState::Use}, {2, SkinState::Lock}};
    data.SkinDataSaves = {{0, SkinState::Use}, {4, SkinState::Unlock}};
    data.CurrentWeaponID = 1;
    data.CurrentSkinID = 0;
    data.MetaDataSaves = {{0, MetaFurnitureState::PremiumBuilding}, {1, MetaFurnitureState::BaseBuilding}};
    return data;
}

using SerializationTest = SaveFolderFixture;

TEST_F(SerializationTest, RecordsAreWrittenInTheFileFormatAndReadBackExactly) {
    EXPECT_EQ(SerializationManager::ToJson(FreshGame()), kFreshGameText);
    ASSERT_TRUE(SerializationManager::SaveGameData(FreshGame()));
    EXPECT_EQ(ReadText(FileInFolder("SaveData.json")), kFreshGameText);

    const GameSaveData advanced = Advanced();
    ASSERT_TRUE(SerializationManager::SaveGameData(advanced));
    const std::string text = ReadText(FileInFolder("SaveData.json"));
    EXPECT_EQ(SerializationManager::LoadGameData(), advanced);
    EXPECT_EQ(SerializationManager::ToJson(SerializationManager::GameSaveDataFromJson(text)), text);
    EXPECT_NE(text.find(R"("Currencies":[{"CurrencyType":0,"Amount":15.7},{"CurrencyType":1,"Amount":-30.0}])"),
              std::string::npos)
        << text;

    SettingsSaveData settings;
    settings.SoundEnabled = false;
    settings.VibrationsEnabled = true;
    ASSERT_TRUE(SerializationManager::SaveSettingsData(settings));
    EXPECT_EQ(ReadText(FileInFolder("Settings.json")), R"({"SoundEnabled":false,"MusicEnabled":true,"VibrationsEnabled":true})");
    EXPECT_EQ(SerializationManager::LoadSettingsData(), settings);
}

TEST_F(SerializationTest, MissingOrEmptyFilesGiveDefaultsWithoutAMessage) {
    LogRecorder log;
    const GameSaveData fresh = SerializationManager::LoadGameData();
    EXPECT_EQ(fresh, GameSaveData{});
    EXPECT_EQ(fresh.OverallLevel, 0);
    EXPECT_TRUE(fresh.Currencies.empty() && fresh.WeaponDataSaves.empty() && fresh.MetaDataSaves.empty());
    const SettingsSaveData settings = SerializationManager::LoadSettingsData();
    EXPECT_TRUE(settings.SoundEnabled && settings.MusicEnabled && !settings.VibrationsEnabled);
    EXPECT_FALSE(std::filesystem::exists(FileInFolder("SaveData.json"))) << "loading never writes";

    WriteText(FileInFolder("SaveData.json"), "");
    WriteText(FileInFolder("Settings.json"), "");
    EXPECT_EQ(SerializationManager::LoadGameData(), GameSaveData{});
    EXPECT_EQ(SerializationManager::LoadSettingsData(), SettingsSaveData{});
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_TRUE(folder.FilesStartingWith("SaveData.json.bad").empty());
    EXPECT_EQ(SerializationManager::GetByteStringFromSaveFile(FileInFolder("nothing.json")), "");
}

TEST_F(SerializationTest, ReadingIsLenientAboutKeysButNotAboutValues) {
    struct Case {
        const char* text;
        std::function<bool(const GameSaveData&)> expected;
    };
    const Case cases[] = {
        // Files from before the furniture was renamed; the new key wins when both are there.
        {R"({"MetaDataSaves":[{"MetaBuildingId":4,"MetaBuildingState":2},{"MetaFurnitureId":5,"MetaBuildingId":9,"_metaFurnitureState":1}]})",
         [](const GameSaveData& d) {
             return d.MetaDataSaves == std::vector<MetaDataSave>{{4, MetaFurnitureState::PremiumBuilding},
                                                                {5, MetaFurnitureState::BaseBuilding}};
         }},
        // No keys for chests in the file: none held; the other fields as written.
        {R"({"OverallLevel":7,"CurrentSkinID":2})",
         [](const GameSaveData& d) { return d.KeysForChests == 0 && d.OverallLevel == 7 && d.CurrentSkinID == 2; }},
        // Unknown keys, of any kind, are skipped.
        {R"({"Future":{"deep":[1,{"x":null}]},"OverallLevel":1,"Currencies":[{"CurrencyType":1,"Amount":3,"Note":"x"}]})",
         [](const GameSaveData& d) {
             return d.OverallLevel == 1 && d.Currencies == std::vector<CurrencyData>{{CurrencyType::Hard, 3.0}};
         }},
        // Entries keep the defaults of their missing keys.
        {R"({"WeaponDataSaves":[{"SkinID":3},{}]})",
         [](const GameSaveData& d) {
             return d.WeaponDataSaves == std::vector<SkinDataSave>{{3, SkinState::Lock}, {0, SkinState::Lock}};
         }},
    };
    for (const Case& c : cases) {
        const GameSaveData data = SerializationManager::GameSaveDataFromJson(c.text);
        EXPECT_TRUE(c.expected(data)) << c.text;
    }

    // The next save of an old file writes only the new keys.
    WriteText(FileInFolder("SaveData.json"), R"({"MetaDataSaves":[{"MetaBuildingId":0,"MetaBuildingState":1}]})");
    ASSERT_TRUE(SerializationManager::SaveGameData(SerializationManager::LoadGameData()));
    const std::string saved = ReadText(FileInFolder("SaveData.json"));
    EXPECT_NE(saved.find(R"("MetaDataSaves":[{"MetaFurnitureId":0,"_metaFurnitureState":1}])"), std::string::npos);
    EXPECT_EQ(saved.find("MetaBuilding"), std::string::npos);
}

// Bad texts for both files: each must load as the defaults, with the message, and end up kept aside.
std::vector<std::string> BadGameSaveTexts() {
    std::vector<std::string> texts;
    const std::string valid = SerializationManager::ToJson(Advanced());
    for (size_t length = 1; length < valid.size(); ++length) texts.push_back(valid.substr(0, length));
    const char* malformed[] = {
        R"({"OverallLevel":true})",
        R"({"OverallLevel":null})",
        R"({"OverallLevel":"5"})",
        R"({"OverallLevel":2.5})",
        R"({"Currencies":[{"CurrencyType":0,"Amount":"10"}]})",
        R"({"Currencies":{"CurrencyType":0}})",
        R"({"Currencies":[7]})",
        R"({"WeaponDataSaves":[{"SkinID":"1","SkinState":0}]})",
        R"({"SkinDataSaves":"none"})",
        R"({"MetaDataSaves":[{"MetaFurnitureId":0,"_metaFurnitureState":"built"}]})",
        R"({"OverallLevel":99999999999})",
        R"({"CurrentWeaponID":18446744073709551616})",
        R"({"OverallLevel":1e400})",
        R"({"Currencies":[{"CurrencyType":0,"Amount":1e400}]})",
        R"({"Currencies":[{"CurrencyType":0,"Amount":-1e999}]})",
        R"({"OverallLevel":-1})",
        R"({"TutorialLevel":-2147483648})",
        R"({"KeysForChests":-3})",
        R"({"KeysForChests":4})",
        R"({"CurrentSkinID":-1})",
        R"({"Currencies":[{"CurrencyType":-1,"Amount":0}]})",
        R"({"Currencies":[{"CurrencyType":3,"Amount":0}]})",
        R"({"WeaponDataSaves":[{"SkinID":0,"SkinState":3}]})",
        R"({"MetaDataSaves":[{"MetaBuildingId":-5,"MetaBuildingState":0}]})",
        R"({"MetaDataSaves":[{"MetaFurnitureId":0,"_metaFurnitureState":-1}]})",
        R"([{"OverallLevel":1}])",
        R"([])",
        "null",
        "12",
        R"("SaveData")",
        " ",
        "{\"OverallLevel\":1,\"Name\":\"\xff\xfe\"}",
        "{\"Name\":\"\xc3\x28\"}",
        "\xef\xbb\xbf\xff{}",
        "{\"OverallLevel\":1}{\"OverallLevel\":2}",
        "{\"OverallLevel\":1,}",
    };
    for (const char* text : malformed) texts.emplace_back(text);
    texts.push_back(std::string("{\"OverallLevel\":1,\"x\":") + std::string(100, '[') + std::string(100, ']') + "}");
    texts.push_back(std::string(100000, '{'));
    texts.push_back(std::string(20000, '[') + std::string(20000, ']'));
    texts.push_back(std::string("\0\0\0\0", 4));
    texts.push_back(std::string("\0{}", 3));
    return texts;
}

std::vector<std::string> BadSettingsTexts() {
    std::vector<std::string> texts;
    const std::string valid = SerializationManager::ToJson(SettingsSaveData{});
    for (size_t length = 1; length < valid.size(); ++length) texts.push_back(valid.substr(0, length));
    for (const char* text : {R"({"SoundEnabled":1})", R"({"MusicEnabled":"true"})", R"({"VibrationsEnabled":null})",
                             R"([true,true,false])", "\xff", "{\"SoundEnabled\":false,\"n\":\"\xed\xa0\x80\"}"}) {
        texts.emplace_back(text);
    }
    texts.push_back(std::string(5000, '[') + std::string(5000, ']'));
    return texts;
}

TEST_F(SerializationTest, UnusableFilesAreKeptAsideAndGiveDefaultsWithTheMessage) {
    struct FileCase {
        const char* fileName;
        std::vector<std::string> texts;
        std::function<bool()> loadsDefaults;
    };
    const FileCase files[] = {
        {"SaveData.json", BadGameSaveTexts(), [] { return SerializationManager::LoadGameData() == GameSaveData{}; }},
        {"Settings.json", BadSettingsTexts(),
         [] { return SerializationManager::LoadSettingsData() == SettingsSaveData{}; }},
    };
    for (const FileCase& file : files) {
        const auto path = FileInFolder(file.fileName);
        const std::string message = "The save file in " + path.string() + " was invalid!";
        for (const std::string& text : file.texts) {
            LogRecorder log;
            WriteText(path, text);
            EXPECT_TRUE(file.loadsDefaults()) << file.fileName << ": " << text.substr(0, 80);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << text.substr(0, 80);
            EXPECT_FALSE(std::filesystem::exists(path));
            const auto kept = folder.FilesStartingWith(std::string(file.fileName) + ".bad-");
            ASSERT_EQ(kept.size(), 1u) << text.substr(0, 80);
            EXPECT_EQ(ReadText(FileInFolder(kept[0])), text) << "the bad file is kept as it was";
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kept[0])) << "the log says where it went";
            std::filesystem::remove(FileInFolder(kept[0]));
        }
    }
}

TEST_F(SerializationTest, NonFiniteBalanceIsNeverWritten) {
    ASSERT_TRUE(SerializationManager::SaveGameData(Advanced()));
    GameSaveData broken = Advanced();
    broken.Currencies[0].Amount = std::numeric_limits<double>::infinity();
    LogRecorder log;
    EXPECT_FALSE(SerializationManager::SaveGameData(broken));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "finite"));
    EXPECT_EQ(SerializationManager::LoadGameData(), Advanced());
}

}  // namespace
}  // namespace game
