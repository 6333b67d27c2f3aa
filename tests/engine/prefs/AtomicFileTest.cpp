/*
 * Checks that AtomicFile replaces a file whole or leaves the old state alone, and that KeepAside
 * moves an unreadable file out of the way under a new name. The DataFolder tests cover how the
 * default folder is chosen and that a chosen one is created on use. They work on real files in a
 * TemporaryFolder, and LogRecorder captures the messages.
 */
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolder.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <regex>

namespace engine {
namespace {

using testing_support::LogRecorder;
using testing_support::ReadText;
using testing_support::TemporaryFolder;
using testing_support::WriteText;

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "data.json";
    std::string error;
    // A shorter text follows a longer one, so a write that did not truncate would leave the old
    // tail behind.
    for (const std::string& contents : {std::string("first version, rather long"), std::string("short"), std::string()}) {
        ASSERT_TRUE(AtomicFile::Write(path, contents, error)) << error;
        EXPECT_EQ(ReadText(path), contents);
    }
    EXPECT_EQ(folder.FilesStartingWith(""), std::vector<std::string>{"data.json"});
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndSaysWhy) {
    TemporaryFolder folder;
    std::string error;
    // Write does not create a missing parent folder; it fails, and the message names the path.
    EXPECT_FALSE(AtomicFile::Write(folder.Path() / "missing" / "data.json", "x", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    // A folder in the way of the rename: the temporary file must not stay behind either.
    const auto blocked = folder.Path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    error.clear();
    EXPECT_FALSE(AtomicFile::Write(blocked, "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // A temporary file named after its target would show up under this prefix.
    EXPECT_EQ(folder.FilesStartingWith("blocked"), std::vector<std::string>{"blocked"});
}

TEST(AtomicFile, KeepAsideGivesEachBadFileItsOwnNameAndLogsIt) {
    TemporaryFolder folder;
    LogRecorder log;
    const auto path = folder.Path() / "SaveData.json";
    std::vector<std::filesystem::path> kept;
    // The time in the new name counts whole seconds, so three files set aside in quick succession
    // need the optional number at its end to stay apart.
    for (const std::string contents : {"{broken", "{also broken", "{broken again"}) {
        WriteText(path, contents);
        auto aside = AtomicFile::KeepAside(path, "cannot parse");
        ASSERT_TRUE(aside.has_value());
        // The bad file is moved, not copied, which frees its name for a new one.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(ReadText(*aside), contents);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, aside->string()));
        EXPECT_TRUE(log.Contains("cannot parse"));
        kept.push_back(*aside);
    }
    const std::regex name(R"(SaveData\.json\.bad-\d{8}T\d{6}Z(-\d+)?)");
    for (const auto& aside : kept) EXPECT_TRUE(std::regex_match(aside.filename().string(), name)) << aside;
    EXPECT_EQ(folder.FilesStartingWith("SaveData.json.bad-").size(), 3u);

    log.Clear();
    EXPECT_FALSE(AtomicFile::KeepAside(folder.Path() / "nothing.json", "cannot parse").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing.json"));
}

TEST(DataFolder, PlatformDefaultFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/app"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/app"},
        {"", "/home/ann", "/home/ann/.local/share/app"},
    };
    for (const Case& c : cases) {
        // Both settings are passed in, so the result does not hang on the machine's own
        // environment. A relative data path is ignored in favour of the home folder.
        EXPECT_EQ(DataFolder::PlatformDefault(c.xdg, c.home, "app"), std::filesystem::path(c.expected)) << c.xdg;
    }
}

TEST(DataFolder, ChosenFolderIsCreatedWhenFirstAskedFor) {
    TemporaryFolder folder;
    const auto chosen = folder.Path() / "nested" / "data";
    DataFolder::Set(chosen);
    EXPECT_EQ(DataFolder::File("prefs.json"), chosen / "prefs.json");
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    // The choice is held for the whole process, so it is undone here before other tests run.
    DataFolder::Clear();
}

}  // namespace
}  // namespace engine
