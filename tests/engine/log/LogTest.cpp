#include "engine/log/Log.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
