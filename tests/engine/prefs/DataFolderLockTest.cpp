/*
 * Checks that a DataFolderLock has one holder at a time, within a process and between processes,
 * and that it reports a failure when the lock file cannot be used.
 */
#include "engine/prefs/DataFolderLock.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using Result = DataFolderLock::Result;

TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    testing_support::TemporaryFolder folder;
    std::string error;
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(folder.Path(), "game.lock", error), Result::Acquired) << error;
    {
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder.Path(), "game.lock", error), Result::InUse);
        // The refused lock is destroyed at the end of this block. That must not free the first
        // one's hold, which the child process then tests.
        EXPECT_FALSE(second.IsHeld());
    }
    // Another process, as a second game would be.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips destructors and exit handlers, so its copies of
    // the folder and the first lock are not cleaned up under the parent.
    if (child == 0) {
        DataFolderLock other;
        std::string childError;
        ::_exit(other.Acquire(folder.Path(), "game.lock", childError) == Result::InUse ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process found the folder in use";

    first.Release();
    DataFolderLock next;
    EXPECT_EQ(next.Acquire(folder.Path(), "game.lock", error), Result::Acquired) << error;
}

TEST(DataFolderLockTest, SomethingElseInTheLockFilesPlaceIsAFailureNotAHang) {
    testing_support::TemporaryFolder folder;
    // Opening a pipe normally waits for its other end, so a plain open of the lock file would
    // block here for good.
    ASSERT_EQ(::mkfifo((folder.Path() / "pipe.lock").c_str(), 0644), 0);
    std::filesystem::create_directories(folder.Path() / "folder.lock");
    for (const char* name : {"pipe.lock", "folder.lock"}) {
        DataFolderLock lock;
        std::string error;
        EXPECT_EQ(lock.Acquire(folder.Path(), name, error), Result::Failed) << name;
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    DataFolderLock missingFolder;
    std::string error;
    EXPECT_EQ(missingFolder.Acquire(folder.Path() / "missing", "game.lock", error), Result::Failed);
}

}  // namespace
}  // namespace engine
