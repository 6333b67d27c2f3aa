/*
 * Exercises a preference store against real files in a temporary folder, checking both what it
 * answers and what it leaves on disk. The fixture supplies the path of the settings file and a
 * parsed view of it, so a value set through the store can be compared with what was written.
 * Saving is driven directly through Save and Tick in some tests, and through a World that holds
 * the store as a system in others. Tests of bad input put it in place first and start a
 * LogRecorder before the store, so that warnings from loading are caught.
 */
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <functional>

namespace engine {
namespace {

using testing_support::LogRecorder;
using testing_support::ReadText;
using testing_support::TemporaryFolder;
using testing_support::WriteText;

class PreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / Preferences::kFileName; }
    // Throws, and so fails the test, when there is no file: ReadText then returns an empty string,
    // which is not valid JSON.
    nlohmann::json Stored() const { return nlohmann::json::parse(ReadText(File())); }

    TemporaryFolder folder;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    {
        // The inner scope ends this store before the second one is made, so the values checked
        // below can only have come from the file.
        Preferences prefs(File());
        prefs.SetString("name", "R\xc3\xa9mi");
        prefs.SetInt("level", -42);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetString("name"), "R\xc3\xa9mi");
    EXPECT_EQ(prefs.GetInt("level"), -42);
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Another type than the stored one, or no key at all, reads as the caller's default.
    EXPECT_EQ(prefs.GetInt("name", 7), 7);
    EXPECT_EQ(prefs.GetString("level", "none"), "none");
    // Numbers are not converted either: the int -42 asked for as a float gives the default 1.5.
    EXPECT_FLOAT_EQ(prefs.GetFloat("level", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetInt("missing", 3), 3);
}

TEST_F(PreferencesTest, ChangesAreWrittenAtMostOncePerSecondOfRealTime) {
    Preferences prefs(File());
    struct Step {
        double time;
        int value;
        int expectedStored;  // -1: no file yet
    };
    // The first change goes out at once, at 0.1. The changes at 0.5 and 1.05 wait until 1.1, a
    // full second after that write, and only the latest value, 3, is stored. Setting 3 again at
    // 5.0 must not count as a write, or the 4 at 5.2 would be held back too.
    const Step steps[] = {{0.0, -1, -1}, {0.1, 1, 1}, {0.5, 2, 1}, {1.05, 3, 1}, {1.1, 3, 3}, {5.0, 3, 3}, {5.2, 4, 4}};
    for (const Step& step : steps) {
        if (step.value >= 0) prefs.SetInt("counter", step.value);
        prefs.Tick(step.time);
        if (step.expectedStored < 0) {
            EXPECT_FALSE(std::filesystem::exists(File())) << step.time;
        } else {
            EXPECT_EQ(Stored()["counter"], step.expectedStored) << step.time;
        }
    }
}

TEST_F(PreferencesTest, PauseAndQuitWritePendingChanges) {
    World world;
    Preferences prefs(File());
    world.AddSystem(prefs);
    prefs.SetInt("paused", 1);
    // No Tick runs in this test, so the pause itself has to cause the write.
    world.SetApplicationPaused(true);
    EXPECT_EQ(Stored()["paused"], 1);
    world.SetApplicationPaused(false);
    prefs.SetInt("quit", 1);
    world.Quit();
    EXPECT_EQ(Stored()["quit"], 1);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    // The store is declared after the world and is destroyed first, so it is taken out before the
    // world could be left with a dead system.
    world.RemoveSystem(prefs);
}

TEST_F(PreferencesTest, FrameLoopSavesWhileValuesChange) {
    World world;
    Preferences prefs(File());
    world.AddSystem(prefs);
    prefs.SetFloat("income", 1.0f);
    // A single frame is enough, because the first change does not wait for the one-second
    // interval.
    world.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(Stored()["income"].get<float>(), 1.0f);
    world.RemoveSystem(prefs);
}

TEST_F(PreferencesTest, UnparsableFileIsKeptAsideAndDefaultsUsed) {
    // Cut-off text, an array, 200 nested arrays, a bare string and a string with invalid UTF-8.
    // Some of these are well-formed JSON, but a settings file must hold an object at the top.
    const std::string bad[] = {"{\"a\":", "[1,2,3]", std::string(200, '[') + std::string(200, ']'), "\"text\"",
                               "{\"name\":\"\xff\xfe\"}"};
    for (const std::string& text : bad) {
        LogRecorder log;
        WriteText(File(), text);
        Preferences prefs(File());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_FALSE(std::filesystem::exists(File())) << text;
        const auto kept = folder.FilesStartingWith("prefs.json.bad-");
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(ReadText(folder.Path() / kept[0]), text);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kept[0]));
        // Clears the way for the next text, since each round expects exactly one kept file.
        std::filesystem::remove(folder.Path() / kept[0]);
    }
}

// A pipe in the file's place would stop the start forever if it were opened to be read.
TEST_F(PreferencesTest, SomethingElseThanAFileOfUsableSizeIsKeptAsideNotWaitedOn) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directories(path / "inside"); }},
        {"a pipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"more than it may hold",
         [](const std::filesystem::path& path) {
             // The wrapping adds 8 bytes to kMaxFileBytes. The text is valid JSON with a key "a",
             // so only its size can be the reason for refusing it.
             WriteText(path, "{\"a\":\"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}");
         }},
    };
    for (const auto& bad : cases) {
        LogRecorder log;
        bad.make(File());
        Preferences prefs(File());
        EXPECT_FALSE(prefs.HasKey("a")) << bad.what;
        const auto kept = folder.FilesStartingWith("prefs.json.bad-");
        ASSERT_EQ(kept.size(), 1u) << bad.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kept[0])) << bad.what;
        prefs.SetInt("a", 1);
        EXPECT_TRUE(prefs.Save()) << bad.what << ": the next save writes a file in its place";
        // remove_all rather than remove, because the folder case is kept with another folder
        // inside it.
        std::filesystem::remove_all(folder.Path() / kept[0]);
        std::filesystem::remove(File());
    }
}

TEST_F(PreferencesTest, EntriesOfUnknownKindAreSkippedAndTheRestKept) {
    // 99999999999 does not fit a 32-bit int, and 1e300 and -3.5e38 lie outside the range of a
    // float, which ends near 3.4e38 on either side.
    WriteText(File(), R"({"ok":5,"flag":true,"list":[1],"huge":99999999999,"none":null,"f":2.5,"far":1e300,"below":-3.5e38})");
    LogRecorder log;
    Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("ok"), 5);
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 2.5f);
    for (const char* key : {"flag", "list", "huge", "none", "far", "below"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
    }
    // Bad entries alone do not make the file bad, so it is not moved aside.
    EXPECT_TRUE(folder.FilesStartingWith("prefs.json.bad-").empty());
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesPendingForTheNextTry) {
    // The folder "later" does not exist yet, which makes the first Save fail.
    const auto file = folder.Path() / "later" / Preferences::kFileName;
    Preferences prefs(file);
    prefs.SetInt("x", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    std::filesystem::create_directories(file.parent_path());
    // No new value is set here: the change left over from the failed Save is what this Tick
    // writes.
    prefs.Tick(10.0);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(nlohmann::json::parse(ReadText(file))["x"], 1);
}

}  // namespace
}  // namespace engine
