/*
 * Checks language tables: loading them from text, files and a folder, switching between them and
 * looking up terms. A lookup tries the current language, then English, then returns the key
 * itself. A change of the shown language or a reload of its table calls the subscribers. A refused
 * load leaves the tables in place and names the source and the field in its error. The last test
 * reads the real content folder and compares its languages.
 */
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// "Only English" is missing from the Spanish table below, which makes it the term that tests the
// fallback.
const char* kEnglish = R"({"language":"English","terms":{"Level":"Level","Coins":"Coins","Only English":"Only English"}})";
const char* kSpanish = R"({"language":"Spanish","terms":{"Level":"Nivel","Coins":"Monedas"}})";

// Collects warnings and errors logged while it lives.
class LogWatch {
public:
    // The sink captures this, so the object must stay where it is and remove the sink before it
    // goes. messages is declared before _sink and therefore exists by the time the sink can be
    // called.
    LogWatch() : _sink(Log::AddSink([this](LogLevel level, std::string_view message) {
        // Relies on the log levels being ordered by severity.
        if (level >= LogLevel::Warning) messages.emplace_back(message);
    })) {}
    ~LogWatch() { Log::RemoveSink(_sink); }
    std::vector<std::string> messages;

private:
    int _sink;
};

class LocalizationTest : public ::testing::Test {
protected:
    // Loaded here rather than in a constructor, because ASSERT macros need a function that returns
    // void. English comes first and is the current language afterwards.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(localization.LoadText(kEnglish, "en.json", error)) << error;
        ASSERT_TRUE(localization.LoadText(kSpanish, "es.json", error)) << error;
    }
    Localization localization;
};

TEST_F(LocalizationTest, TranslatesThroughCurrentThenFallbackThenKey) {
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_EQ(localization.Translate("Coins"), "Coins");
    ASSERT_TRUE(localization.SetLanguage("Spanish"));
    struct Case { const char* key; const char* expected; bool known; };
    // The three cases are found in Spanish, found only in the fallback, and found nowhere. HasTerm
    // counts a fallback hit as known.
    for (const Case& c : {Case{"Coins", "Monedas", true}, Case{"Only English", "Only English", true},
                          Case{"Never Heard", "Never Heard", false}}) {
        EXPECT_EQ(localization.Translate(c.key), c.expected);
        EXPECT_EQ(localization.HasTerm(c.key), c.known) << c.key;
    }
}

TEST_F(LocalizationTest, MissingTermWarnsOncePerLanguage) {
    LogWatch watch;
    for (int frame = 0; frame < 5; ++frame) localization.Translate("Never Heard");
    localization.SetLanguage("Spanish");
    localization.Translate("Never Heard");
    // One warning for the five English lookups and one for Spanish. The switch of language must
    // add no message of its own.
    ASSERT_EQ(watch.messages.size(), 2u);
    EXPECT_NE(watch.messages[0].find("Never Heard"), std::string::npos);
}

TEST_F(LocalizationTest, LanguageChangeReachesSubscribersUntilTheyLeave) {
    std::vector<std::string> heard;
    const auto first = localization.SubscribeLanguageChanged([&](const std::string& language) { heard.push_back("a:" + language); });
    // Declared before the lambda so that it can be captured by reference. The callback reads it
    // only when called, after the assignment has stored the real token.
    Localization::Token second = 0;
    second = localization.SubscribeLanguageChanged([&](const std::string& language) {
        // Translating inside the callback shows that the new table is already in use when the
        // signal arrives.
        heard.push_back("b:" + language + ":" + localization.Translate("Level"));
        localization.Unsubscribe(second);  // leaving from inside the signal is safe
    });

    EXPECT_TRUE(localization.SetLanguage("Spanish"));
    EXPECT_TRUE(localization.SetLanguage("Spanish"));  // no change, no signal
    EXPECT_FALSE(localization.SetLanguage("Klingon"));
    EXPECT_EQ(localization.CurrentLanguage(), "Spanish");
    localization.Unsubscribe(first);
    EXPECT_TRUE(localization.SetLanguage("English"));
    // Each subscriber heard one change: the second left during it, the first before the return to
    // English.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:Spanish", "b:Spanish:Nivel"}));
}

TEST_F(LocalizationTest, ReloadingTheCurrentLanguageSignalsSoLabelsRefresh) {
    int signals = 0;
    // The token is dropped, yet the subscription stays; it ends through Unsubscribe, not with the
    // token.
    localization.SubscribeLanguageChanged([&](const std::string&) { ++signals; });
    std::string error;
    ASSERT_TRUE(localization.LoadText(R"({"language":"Spanish","terms":{"Coins":"Oro"}})", "es.json", error));
    EXPECT_EQ(signals, 0) << "Spanish is not shown";
    localization.SetLanguage("Spanish");
    ASSERT_TRUE(localization.LoadText(R"({"language":"Spanish","terms":{"Coins":"Dinero"}})", "es.json", error));
    // One signal from SetLanguage and one from reloading the table on show.
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(localization.Translate("Coins"), "Dinero");
    // The new Spanish table has no Level, so the English one answers. Merging would have kept
    // "Nivel" from the first load.
    EXPECT_EQ(localization.Translate("Level"), "Level") << "a reload replaces the table as a whole";
}

TEST_F(LocalizationTest, MalformedTextIsRefusedNamingFileAndFieldAndKeepsTheOldTable) {
    struct Case { std::string text; std::string expected; };
    const Case cases[] = {
        {R"({"language":"Spanish","terms":{"Coins":5}})", "es.json: field \"terms.Coins\" must be a string"},
        {R"({"language":"Spanish","terms":["Coins"]})", "es.json: field \"terms\" must be an object"},
        {R"({"language":"","terms":{}})", "es.json: field \"language\" must be a non-empty string"},
        {R"({"terms":{}})", "es.json: field \"language\""},
        {R"(["Spanish"])", "es.json: the top level must be an object"},
        {R"({"language":"Spanish","terms":{"Coins":"Mon)", "es.json: "},
        {std::string(100000, '['), "es.json: nesting deeper than"},
        {"{\"language\":\"Spanish\",\"terms\":{\"Coins\":\"\xff\"}}", "ill-formed UTF-8"},
    };
    // Spanish has to be on show, or damage to its table would not be seen in the lookups below.
    localization.SetLanguage("Spanish");
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(localization.LoadText(c.text, "es.json", error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The old value after each refusal shows that a table is checked as a whole before it
        // replaces the old one.
        EXPECT_EQ(localization.Translate("Coins"), "Monedas");
        EXPECT_EQ(localization.CurrentLanguage(), "Spanish");
    }
}

class LocalizationFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs from sharing, and deleting, one folder.
        folder = std::filesystem::temp_directory_path() / ("localization_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The stream is a temporary, so the file is closed and complete when Write returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    std::filesystem::path folder;
};

TEST_F(LocalizationFiles, FolderLoadKeepsGoodFilesAndReportsTheBadOnes) {
    Write("en.json", kEnglish);
    Write("es.json", R"({"language":"Spanish","terms":{"Coins":true}})");
    Write("notes.txt", "not a language");
    Localization localization;
    std::string error;
    // False means that at least one file was refused, not that nothing was loaded: English is
    // available afterwards. The text file adds no language.
    EXPECT_FALSE(localization.LoadFolder(folder, error));
    EXPECT_NE(error.find("es.json: field \"terms.Coins\" must be a string"), std::string::npos) << error;
    EXPECT_EQ(localization.Languages(), std::vector<std::string>{"English"});

    EXPECT_FALSE(localization.LoadFile(folder / "missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
    EXPECT_FALSE(localization.LoadFolder(folder / "nowhere", error));
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

std::set<std::string> TermKeys(const std::filesystem::path& file) {
    nlohmann::ordered_json root;
    std::string error;
    // EXPECT, since ASSERT cannot be used in a function that returns a value. If the read fails,
    // root stays null and the set comes out empty, which then differs from the English keys.
    EXPECT_TRUE(ReadJsonFile(file, root, error)) << error;
    std::set<std::string> keys;
    for (const auto& [key, text] : root["terms"].items()) keys.insert(key);
    return keys;
}

TEST(LocalizationContent, ShippedLanguagesLoadAndCoverTheSameTerms) {
    const std::filesystem::path folder = engine::ContentRoot::Path() / "localization";
    Localization localization;
    std::string error;
    ASSERT_TRUE(localization.LoadFolder(folder, error)) << error;
    ASSERT_GE(localization.Languages().size(), 2u);

    // Every shipped language has exactly the English keys, so no label falls back unnoticed.
    const std::set<std::string> english = TermKeys(folder / "en.json");
    // Takes each entry of the folder without looking at its extension, so a file that is not a
    // language table fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(TermKeys(entry.path()), english) << entry.path();
    }
    // Keys are matched by exact case, which is why both "Level" and "LEVEL" are listed. Comparing
    // the languages with each other would not notice a term missing from all of them; this list
    // does.
    for (const char* key : {"Loading", "Level", "Tap to play", "Revive", "No thanks", "Next", "Claim", "Get",
                            "Level complete", "Level failed", "Awesome!", "Great!", "Amazing!", "Perfect!", "Combo",
                            "Headshot!", "Settings", "Sound", "Vibration", "Paused", "Resume", "Shop", "Upgrades",
                            "Health", "Damage", "Coins", "LOADING", "LEVEL", "COMBO", "CLAIM"}) {
        EXPECT_TRUE(english.count(key)) << key;
    }
    ASSERT_TRUE(localization.SetLanguage("Spanish"));
    // Expects real Spanish text, because a key passed through or an English fallback would
    // otherwise look like a success.
    EXPECT_EQ(localization.Translate("Tap to play"), "Toca para jugar");
}

}  // namespace
}  // namespace engine
