/*
 * Runs the static Log against real files in a temporary folder and compares what reaches the file,
 * the sinks and the captures. The tests open the log, write lines, close it and then read the
 * folder back. The log's state outlives a test, so each one closes its file, and a sink is removed
 * while the vector its lambda refers to still exists.
 */
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, TheFileRotatesAtItsSizeAndKeepsOnlyItsOlderFiles) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.Path() / "game.log";
    Log::OpenFile(file, 1000, 2);
    for (int line = 0; line < 200; ++line) Log::Warning("line {:03} of a long run's log", line);
    Log::Debug("below the level: never written");
    Log::CloseFile();

    EXPECT_EQ(folder.FilesStartingWith("game"), (std::vector<std::string>{"game.1.log", "game.2.log", "game.log"}));
    for (const char* name : {"game.log", "game.1.log", "game.2.log"}) {
        EXPECT_LE(std::filesystem::file_size(folder.Path() / name), 1000u) << name;
    }
    const std::string newest = testing_support::ReadText(file);
    EXPECT_NE(newest.find("[warning] line 199 of a long run's log\n"), std::string::npos) << newest;
    EXPECT_EQ(newest.find("never written"), std::string::npos);
    EXPECT_EQ(testing_support::ReadText(folder.Path() / "game.2.log").find("line 000"), std::string::npos)
        << "the oldest lines are gone";
}

// A capture takes its thread's lines from the file and the sinks; other threads log as before, and
// an inner capture gives the outer one back when it ends.
TEST(LogTest, ACaptureTakesOnlyItsOwnThreadsLines) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.Path() / "game.log";
    Log::OpenFile(file);
    std::vector<std::string> sunk, outer, inner;
    const int sink = Log::AddSink([&](LogLevel, std::string_view text) { sunk.emplace_back(text); });
    {
        const LogCapture outerCapture([&](LogLevel, std::string_view text) { outer.emplace_back(text); });
        Log::Warning("outer 1");
        {
            const LogCapture innerCapture([&](LogLevel, std::string_view text) { inner.emplace_back(text); });
            Log::Error("inner");
            // Joined inside the inner scope, so this line is logged while both captures are
            // active, and the sink's vector is not touched by two threads at once.
            std::thread([] { Log::Warning("another thread"); }).join();
        }
        Log::Warning("outer 2");
        // The outer capture is active here, so its expected list also shows that the level filter
        // holds for captured lines.
        Log::Debug("below the level");
    }
    Log::Warning("free again");
    Log::RemoveSink(sink);
    Log::CloseFile();

    EXPECT_EQ(outer, (std::vector<std::string>{"outer 1", "outer 2"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"inner"}));
    EXPECT_EQ(sunk, (std::vector<std::string>{"another thread", "free again"}));
    const std::string written = testing_support::ReadText(file);
    EXPECT_EQ(written.find("outer"), std::string::npos) << written;
    EXPECT_NE(written.find("another thread"), std::string::npos) << written;
}

// Opened to append, a pipe would hold the start until something read it; a folder takes no lines.
TEST(LogTest, SomethingElseThanAFileInTheLogsPlaceIsLeftAloneAndLinesStillGoToTheSinks) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directories(path); }},
        {"a pipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& bad : cases) {
        testing_support::TemporaryFolder folder;
        const auto file = folder.Path() / "game.log";
        bad.make(file);
        std::vector<std::string> lines;
        const int sink = Log::AddSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        // The sink is already in place, so a line logged by the opening itself would show up as an
        // extra entry in the list.
        Log::OpenFile(file, 1000, 2);
        Log::Warning("after opening");
        Log::CloseFile();
        Log::RemoveSink(sink);
        EXPECT_EQ(lines, std::vector<std::string>{"after opening"}) << bad.what;
        EXPECT_FALSE(std::filesystem::is_regular_file(file)) << bad.what;
        // A rotation would have renamed the folder or pipe to game.1.log; the single name shows
        // that it was not moved.
        EXPECT_EQ(folder.FilesStartingWith("game"), std::vector<std::string>{"game.log"}) << bad.what;
    }
}

}  // namespace
}  // namespace engine
