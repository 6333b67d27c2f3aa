/*
 * Checks that appending a line is all or nothing: a write cut short reports failure and leaves the
 * earlier bytes, and a pipe or a folder is refused. A scoped guard lowers the process's file size
 * limit, so a real write runs out of room without a full disk.
 */
#include "game/services/core/LineAppender.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace game {
namespace {

using testing_support::ReadText;

// Caps the size any file of this process may grow to, as a nearly full disk would.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_before);
        // Growing past the limit raises SIGXFSZ, whose default action ends the process; ignored,
        // the write fails with an error instead.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit capped = _before;
        // Only the soft limit drops: an unprivileged process could not raise a lowered hard limit
        // again in the destructor.
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        ::setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _before{};
    void (*_previousHandler)(int) = nullptr;
};

TEST(LineAppenderTest, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.Path() / "analytics" / "sdk.jsonl";
    ASSERT_TRUE(AppendLine(file, R"({"event":"first"})"));
    const std::string before = ReadText(file);
    {
        // Room for part of the next line only: the write is cut short.
        FileSizeCap cap(before.size() + 10);
        // The first record takes 18 bytes with its newline, so the cap is 28 and only 10 bytes of
        // this one fit.
        EXPECT_FALSE(AppendLine(file, R"({"event":"second","padding":"xxxxxxxxxxxxxxxxxxxx"})"));
        EXPECT_FALSE(AppendLine(file, std::string(64, 'y'))) << "and again: each failure leaves nothing behind";
    }
    EXPECT_EQ(ReadText(file), before);
    ASSERT_TRUE(AppendLine(file, R"({"event":"third"})"));
    EXPECT_EQ(ReadText(file), before + "{\"event\":\"third\"}\n") << "the next record starts on its own line";
}

TEST(LineAppenderTest, OnlyARegularFileIsAppendedTo) {
    testing_support::TemporaryFolder folder;
    // Nobody reads this pipe, so a plain blocking open for writing would hang here.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.jsonl").c_str(), 0644), 0);
    std::filesystem::create_directories(folder.Path() / "folder.jsonl");
    EXPECT_FALSE(AppendLine(folder.Path() / "pipe.jsonl", "{}"));
    EXPECT_FALSE(AppendLine(folder.Path() / "folder.jsonl", "{}"));
}

}  // namespace
}  // namespace game
