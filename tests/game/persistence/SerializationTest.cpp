/*
 * Checks the path from save records to JSON files and back, including what happens when a file is
 * old, damaged or not a file at all. Two builders supply a fresh and an advanced record, which
 * serve as expected values and as a source of truncated texts. Damage is handled at two levels: a
 * bad field inside a readable object loses only itself or its entry and logs a warning, while a
 * text that is not one JSON object makes the whole file give defaults and be moved aside. The
 * tests record log output to tell these outcomes apart.
 */
#include "game/persistence/JsonRecordReader.h"
#include "game/persistence/SerializationManager.h"
#include "tests/game/persistence/SaveFolderFixture.h"

#include <functional>

#include <sys/stat.h>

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

// Must match kFreshGameText field by field: Use is written as 2, Lock as 0 and Soft as 0. The
// daily reward and quest fields stay at their defaults, and the expected text has no keys for
// them.
GameSaveData FreshGame() {
    GameSaveData data;
    data.Currencies = {{CurrencyType::Soft, 0.0}};
    data.WeaponDataSaves = {{0, SkinState::Use}, {1, SkinState::Lock}};
    data.SkinDataSaves = data.WeaponDataSaves;
    data.MetaDataSaves = {{0, MetaFurnitureState::NotBuilt}, {1, MetaFurnitureState::NotBuilt}};
    return data;
}

// Sets nearly every field to something other than its default, so a field lost on the way shows up
// in a comparison. The negative starting level and the negative Hard balance are legal values that
// must come back unclamped, and 3 keys is the highest count that loading accepts.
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
    data.DailyRewardLastClaim = "2026-03-02";
    data.DailyRewardStreak = 4;
    data.QuestsDay = "2026-03-03";
    data.Quests = {{"Kills", 7, false}, {"Hits", 60, true}};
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
    // Text to record to text must reproduce the same bytes, so key order and number formatting
    // have to be stable.
    EXPECT_EQ(SerializationManager::ToJson(SerializationManager::GameSaveDataFromJson(text)), text);
    // Balances keep a fraction even when whole: -30 is written as -30.0.
    EXPECT_NE(text.find(R"("Currencies":[{"CurrencyType":0,"Amount":15.7},{"CurrencyType":1,"Amount":-30.0}])"),
              std::string::npos)
        << text;

    SettingsSaveData settings;
    // Sound and vibrations are moved away from their defaults, so falling back to default settings
    // could not pass the comparison.
    settings.SoundEnabled = false;
    settings.VibrationsEnabled = true;
    ASSERT_TRUE(SerializationManager::SaveSettingsData(settings));
    EXPECT_EQ(ReadText(FileInFolder("Settings.json")), R"({"SoundEnabled":false,"MusicEnabled":true,"VibrationsEnabled":true})");
    EXPECT_EQ(SerializationManager::LoadSettingsData(), settings);
}

TEST_F(SerializationTest, MissingFilesGiveDefaultsWithoutAMessage) {
    // Recording starts before the first load, because a missing file is an ordinary first start
    // and must log nothing at any level.
    LogRecorder log;
    const GameSaveData fresh = SerializationManager::LoadGameData();
    EXPECT_EQ(fresh, GameSaveData{});
    EXPECT_EQ(fresh.OverallLevel, 0);
    EXPECT_TRUE(fresh.Currencies.empty() && fresh.WeaponDataSaves.empty() && fresh.MetaDataSaves.empty());
    const SettingsSaveData settings = SerializationManager::LoadSettingsData();
    EXPECT_TRUE(settings.SoundEnabled && settings.MusicEnabled && !settings.VibrationsEnabled);
    EXPECT_FALSE(std::filesystem::exists(FileInFolder("SaveData.json"))) << "loading never writes";
    EXPECT_TRUE(log.Messages().empty());
    // The raw reader reports a missing file as an empty string too, still without creating
    // anything.
    EXPECT_EQ(SerializationManager::GetByteStringFromSaveFile(FileInFolder("nothing.json")), "");
}

TEST_F(SerializationTest, OldKeysAndMissingKeysAreRead) {
    struct Case {
        const char* text;
        std::function<bool(const GameSaveData&)> expected;
    };
    const Case cases[] = {
        // Files from before the furniture was renamed; the new key wins when both are there.
        {R"({"MetaDataSaves":[{"MetaBuildingId":4,"MetaBuildingState":2},{"MetaFurnitureId":5,"MetaBuildingId":9,"_metaFurnitureState":1}]})",
         [](const GameSaveData& d) {
             // The first entry has only the old names, so 4 and state 2 are taken from them. The
             // second has both ids, and 5 is kept over 9.
             return d.MetaDataSaves == std::vector<MetaDataSave>{{4, MetaFurnitureState::PremiumBuilding},
                                                                {5, MetaFurnitureState::BaseBuilding}};
         }},
        // No keys for chests in the file: none held; the other fields as written.
        {R"({"OverallLevel":7,"CurrentSkinID":2})",
         [](const GameSaveData& d) { return d.KeysForChests == 0 && d.OverallLevel == 7 && d.CurrentSkinID == 2; }},
        // Unknown keys inside entries are skipped.
        {R"({"OverallLevel":1,"Currencies":[{"CurrencyType":1,"Amount":3,"Note":"x"}]})",
         [](const GameSaveData& d) {
             // The amount is written as the integer 3 and must still be read as the double 3.0.
             return d.OverallLevel == 1 && d.Currencies == std::vector<CurrencyData>{{CurrencyType::Hard, 3.0}};
         }},
        // Entries keep the defaults of their missing keys.
        {R"({"WeaponDataSaves":[{"SkinID":3},{"SkinID":0}]})",
         [](const GameSaveData& d) {
             // Entries stay in file order; 3 comes before 0 because nothing sorts the list by id.
             return d.WeaponDataSaves == std::vector<SkinDataSave>{{3, SkinState::Lock}, {0, SkinState::Lock}};
         }},
    };
    for (const Case& c : cases) {
        const GameSaveData data = SerializationManager::GameSaveDataFromJson(c.text);
        EXPECT_TRUE(c.expected(data)) << c.text;
    }

    // The next save of an old file writes only the new keys.
    WriteText(FileInFolder("SaveData.json"), R"({"MetaDataSaves":[{"MetaBuildingId":0,"MetaBuildingState":1}]})");
    // Loading and saving in one step is the whole migration: the old names are understood on
    // reading and replaced on writing.
    ASSERT_TRUE(SerializationManager::SaveGameData(SerializationManager::LoadGameData()));
    const std::string saved = ReadText(FileInFolder("SaveData.json"));
    EXPECT_NE(saved.find(R"("MetaDataSaves":[{"MetaFurnitureId":0,"_metaFurnitureState":1}])"), std::string::npos);
    // This prefix covers both old names, the id and the state.
    EXPECT_EQ(saved.find("MetaBuilding"), std::string::npos);
}

// A played game: level 5, 1590 coins, two keys.
constexpr const char* kPlayedGame =
    R"("OverallLevel":5,"Currencies":[{"CurrencyType":0,"Amount":1590}],"KeysForChests":2)";

TEST_F(SerializationTest, AFieldThatCannotBeUsedFallsBackAloneWithOneWarningNamingIt) {
    struct Case {
        std::string field;  // added to the played game; a later key of the same name wins
        std::string warned;  // "" when the value is taken without a warning
        std::function<bool(const GameSaveData&)> expected;
    };
    // The helpers capture their argument by value, since the returned lambda is called long after
    // the helper has returned.
    auto keys = [](int count) { return [count](const GameSaveData& d) { return d.KeysForChests == count; }; };
    auto level = [](int value) { return [value](const GameSaveData& d) { return d.OverallLevel == value; }; };
    auto coins = [](std::vector<CurrencyData> expected) {
        return [expected](const GameSaveData& d) { return d.Currencies == expected; };
    };
    // What happens to a list entry depends on the field. A currency of unknown type, a weapon with
    // a text id and a quest with an empty id are dropped. A weapon with state 9 stays and becomes
    // Lock, and a quest with unreadable progress stays at 0 with its claimed flag intact.
    const Case cases[] = {
        // Out of range: clamped into it.
        {R"("KeysForChests":4)", "KeysForChests", keys(3)},
        {R"("KeysForChests":-1)", "KeysForChests", keys(0)},
        {R"("TutorialLevel":-2147483648)", "TutorialLevel", [](const GameSaveData& d) { return d.TutorialLevel == 0; }},
        // Whole numbers written with a zero fraction are whole numbers.
        {R"("KeysForChests":2.0)", "", keys(2)},
        {R"("OverallLevel":5.0)", "", level(5)},
        {R"("OverallLevel":6e0)", "", level(6)},
        // Another kind, not whole, beyond int range or beyond double range: the default.
        {R"("KeysForChests":2.5)", "KeysForChests", keys(0)},
        {R"("OverallLevel":true)", "OverallLevel", level(0)},
        {R"("OverallLevel":null)", "OverallLevel", level(0)},
        {R"("OverallLevel":"5")", "OverallLevel", level(0)},
        {R"("OverallLevel":99999999999)", "OverallLevel", level(0)},
        {R"("CurrentWeaponID":18446744073709551616)", "CurrentWeaponID",
         [](const GameSaveData& d) { return d.CurrentWeaponID == 0 && d.OverallLevel == 5; }},
        {R"("OverallLevel":1e400)", "OverallLevel", level(0)},
        // Inside lists: only the entry's field, or the entry, is lost.
        {R"("Currencies":[{"CurrencyType":0,"Amount":1e400},{"CurrencyType":1,"Amount":7}])", "Currencies[0].Amount",
         coins({{CurrencyType::Soft, 0.0}, {CurrencyType::Hard, 7.0}})},
        {R"("Currencies":[{"CurrencyType":0,"Amount":"10"}])", "Currencies[0].Amount", coins({{CurrencyType::Soft, 0.0}})},
        {R"("Currencies":[7,{"CurrencyType":1,"Amount":3}])", "Currencies[0]", coins({{CurrencyType::Hard, 3.0}})},
        {R"("Currencies":[{"CurrencyType":3,"Amount":50},{"CurrencyType":-1,"Amount":5}])", "Currencies[1].CurrencyType",
         coins({})},
        {R"("Currencies":{"CurrencyType":0})", "Currencies", coins({})},
        {R"("WeaponDataSaves":[{"SkinID":"1","SkinState":0},{"SkinID":2,"SkinState":9}])", "WeaponDataSaves[1].SkinState",
         [](const GameSaveData& d) { return d.WeaponDataSaves == std::vector<SkinDataSave>{{2, SkinState::Lock}}; }},
        {R"("SkinDataSaves":"none")", "SkinDataSaves", [](const GameSaveData& d) { return d.SkinDataSaves.empty(); }},
        {R"("MetaDataSaves":[{"MetaFurnitureId":0,"_metaFurnitureState":1},{"MetaFurnitureId":-5,"_metaFurnitureState":"x"}])",
         "MetaDataSaves[1]._metaFurnitureState",
         [](const GameSaveData& d) {
             // The furniture entry with id -5 is not dropped: it comes back with id 1, its
             // position in the list counted from zero.
             return d.MetaDataSaves == std::vector<MetaDataSave>{{0, MetaFurnitureState::BaseBuilding},
                                                                {1, MetaFurnitureState::NotBuilt}};
         }},
        {R"("DailyRewardStreak":-3)", "DailyRewardStreak", [](const GameSaveData& d) { return d.DailyRewardStreak == 0; }},
        {R"("DailyRewardLastClaim":20260302)", "DailyRewardLastClaim",
         [](const GameSaveData& d) { return d.DailyRewardLastClaim.empty(); }},
        {R"("Quests":[{"QuestId":"","Progress":3},{"QuestId":"Hits","Progress":"x","Claimed":true}])", "Quests[1].Progress",
         [](const GameSaveData& d) { return d.Quests == std::vector<QuestDataSave>{{"Hits", 0, true}}; }},
    };
    for (const Case& c : cases) {
        // The tested field goes last, so it overrides a key of the same name in the played game.
        // With "OverallLevel":true the result is the default 0, not the earlier 5, because the
        // last occurrence counts even when it is unusable.
        const std::string text = std::string("{") + kPlayedGame + "," + c.field + "}";
        LogRecorder log;
        const GameSaveData data = SerializationManager::GameSaveDataFromJson(text);
        EXPECT_TRUE(c.expected(data)) << text;
        // rfind with position 0 tests whether the field starts with that key. Unless the case
        // replaces the balances, the 1590 coins must survive, which shows that the fallback did
        // not spread to other fields.
        if (c.field.rfind("\"Currencies\"", 0) != 0) {
            EXPECT_EQ(data.Currencies, (std::vector<CurrencyData>{{CurrencyType::Soft, 1590.0}})) << text;
        }
        // The same check for the level, which must remain 5 unless the case is about the level
        // itself.
        if (c.field.rfind("\"OverallLevel\"", 0) != 0) {
            EXPECT_EQ(data.OverallLevel, 5) << text;
        }
        size_t warnings = 0;
        // The comparison is a bool that adds 0 or 1, so messages of other levels are not counted.
        for (const auto& message : log.Messages()) warnings += message.level == engine::LogLevel::Warning;
        if (c.warned.empty()) {
            EXPECT_EQ(warnings, 0u) << text;
        } else {
            // The count is a lower bound because a row may hold two unusable fields, such as the
            // currency types 3 and -1.
            EXPECT_GE(warnings, 1u) << text;
            // The colon ends the name, so a warning about "Currencies[0].Amount:" cannot pass for
            // one about "Currencies:".
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warned + ":")) << text;
        }
    }
}

TEST_F(SerializationTest, KeysThisVersionDoesNotReadAreWrittenBackUnchanged) {
    const std::string future = R"("Future":{"deep":[1,{"x":null}]},"Huge":1e400,"Text":"\u00e9t\u00e9")";
    WriteText(FileInFolder("SaveData.json"), std::string("{") + kPlayedGame + "," + future + "}");
    LogRecorder log;
    GameSaveData data = SerializationManager::LoadGameData();
    EXPECT_EQ(data.OverallLevel, 5);
    EXPECT_EQ(data.KeysForChests, 2);
    // An unknown key is not damage, so the file must not be moved aside.
    EXPECT_TRUE(folder.FilesStartingWith("SaveData.json.bad").empty());
    data.KeysForChests = 3;
    ASSERT_TRUE(SerializationManager::SaveGameData(data));
    const std::string saved = ReadText(FileInFolder("SaveData.json"));
    // The three unknown keys are searched as one piece, so their order and spacing must hold as
    // well.
    EXPECT_NE(saved.find(future), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("KeysForChests":3)"), std::string::npos) << saved;
    EXPECT_EQ(SerializationManager::LoadGameData(), data) << "and read back again";

    WriteText(FileInFolder("Settings.json"), R"({"SoundEnabled":false,"Language":"fr"})");
    SettingsSaveData settings = SerializationManager::LoadSettingsData();
    // The file lacks music and vibrations. Saving writes the three known keys first, with the
    // default for vibrations, and puts the unknown Language after them.
    settings.MusicEnabled = false;
    ASSERT_TRUE(SerializationManager::SaveSettingsData(settings));
    EXPECT_EQ(ReadText(FileInFolder("Settings.json")),
              R"({"SoundEnabled":false,"MusicEnabled":false,"VibrationsEnabled":false,"Language":"fr"})");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Future"));
}

// Bad texts for both files: each must load as the defaults, with the message, and end up kept aside.
std::vector<std::string> BadGameSaveTexts() {
    std::vector<std::string> texts;
    const std::string valid = SerializationManager::ToJson(Advanced());
    // Cuts a real save after every possible byte count, as an interrupted write might. It starts
    // at 1 because the empty text is listed below, and stops before the full length, which would
    // be valid.
    for (size_t length = 1; length < valid.size(); ++length) texts.push_back(valid.substr(0, length));
    // Only a text that is not one JSON object is unusable as a whole; so is an empty file.
    const char* malformed[] = {
        "",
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
        "{\"OverallLevel\":1e400,}",
        "{\"OverallLevel\":01}",
        "{\"OverallLevel\":1.}",
    };
    // One slip in the grammar costs the whole file: 1e400 alone is a field warning, but followed
    // by a trailing comma it makes the text unusable. The same goes for bytes that are not UTF-8,
    // a leading zero, or a second object after the first.
    for (const char* text : malformed) texts.emplace_back(text);
    // This text is well-formed JSON with a readable level, so the only ground for refusing it is
    // the 100 nested arrays.
    texts.push_back(std::string("{\"OverallLevel\":1,\"x\":") + std::string(100, '[') + std::string(100, ']') + "}");
    // Nesting this deep could exhaust the stack of a parser that recurses without a limit, so it
    // must be refused early.
    texts.push_back(std::string(100000, '{'));
    texts.push_back(std::string(20000, '[') + std::string(20000, ']'));
    // Texts with zero bytes need an explicit length, since a plain C string would end at the first
    // one.
    texts.push_back(std::string("\0\0\0\0", 4));
    texts.push_back(std::string("\0{}", 3));
    return texts;
}

std::vector<std::string> BadSettingsTexts() {
    std::vector<std::string> texts;
    const std::string valid = SerializationManager::ToJson(SettingsSaveData{});
    for (size_t length = 1; length < valid.size(); ++length) texts.push_back(valid.substr(0, length));
    // The last text has a readable sound setting, but \xed\xa0\x80 encodes a surrogate half, which
    // UTF-8 forbids, so the whole file is refused.
    for (const char* text : {"", R"([true,true,false])", "\xff", "{\"SoundEnabled\":false,\"n\":\"\xed\xa0\x80\"}"}) {
        texts.emplace_back(text);
    }
    texts.push_back(std::string(5000, '[') + std::string(5000, ']'));
    return texts;
}

TEST_F(SerializationTest, UnusableFilesAreKeptAsideAndGiveDefaultsWithTheMessage) {
    struct FileCase {
        const char* fileName;
        std::vector<std::string> texts;
        // Hides the record type behind a yes or no answer, so one loop can serve both files.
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
            // A new recorder for each text keeps a message from an earlier round from satisfying
            // the checks below.
            LogRecorder log;
            WriteText(path, text);
            EXPECT_TRUE(file.loadsDefaults()) << file.fileName << ": " << text.substr(0, 80);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, message)) << text.substr(0, 80);
            EXPECT_FALSE(std::filesystem::exists(path));
            const auto kept = folder.FilesStartingWith(std::string(file.fileName) + ".bad-");
            // The part of the name after the dash is not predicted, so the file is found by
            // prefix. The test must stop here if there is none, because kept[0] is used next.
            ASSERT_EQ(kept.size(), 1u) << text.substr(0, 80);
            EXPECT_EQ(ReadText(FileInFolder(kept[0])), text) << "the bad file is kept as it was";
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kept[0])) << "the log says where it went";
            // Removing the kept copy lets the next round expect exactly one again.
            std::filesystem::remove(FileInFolder(kept[0]));
        }
    }
}

TEST_F(SerializationTest, OnlyARegularFileOfSaneSizeIsOpenedAndAnythingElseIsKeptAside) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    // The folder case has a subfolder, so moving it aside must also work for a folder that is not
    // empty.
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }},
        // Opening a pipe for reading would wait for a writer forever.
        {"a pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"more than 1 MiB",
         [](const std::filesystem::path& p) {
             // The padding alone is 1048576 bytes, exactly 1 MiB, and the JSON around it takes the
             // file over the limit. The text is otherwise valid, so size is the only reason to
             // refuse it.
             WriteText(p, std::string("{\"OverallLevel\":3,\"Pad\":\"") + std::string(1024 * 1024, 'x') + "\"}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = FileInFolder("SaveData.json");
        c.make(path);
        LogRecorder log;
        EXPECT_EQ(SerializationManager::LoadGameData(), GameSaveData{});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was invalid!"));
        EXPECT_FALSE(std::filesystem::exists(path)) << "moved out of the way of the next save";
        ASSERT_EQ(folder.FilesStartingWith("SaveData.json.bad-").size(), 1u);
        // Whatever stood at the path must be gone by now, or this save would run into a folder or
        // a pipe.
        EXPECT_TRUE(SerializationManager::SaveGameData(Advanced()));
        EXPECT_EQ(SerializationManager::LoadGameData(), Advanced());
        // A kept folder still has its content, so it needs remove_all, while the new save is an
        // ordinary file.
        std::filesystem::remove_all(FileInFolder(folder.FilesStartingWith("SaveData.json.bad-")[0]));
        // The next case creates its own object at this path, and mkfifo fails if something is
        // already there.
        std::filesystem::remove(path);
    }
}

TEST_F(SerializationTest, NonFiniteBalanceIsNeverWritten) {
    ASSERT_TRUE(SerializationManager::SaveGameData(Advanced()));
    GameSaveData broken = Advanced();
    // JSON has no notation for infinity, so a record with this balance could not be read back.
    broken.Currencies[0].Amount = std::numeric_limits<double>::infinity();
    LogRecorder log;
    EXPECT_FALSE(SerializationManager::SaveGameData(broken));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "finite"));
    // The refusal has to come before the existing file is touched: the earlier save must still
    // load in full.
    EXPECT_EQ(SerializationManager::LoadGameData(), Advanced());
}

}  // namespace
}  // namespace game
