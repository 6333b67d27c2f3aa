/*
 * Takes and gives up the folder's lock through one file descriptor. Acquire opens the lock file,
 * checks it, locks it without waiting and leaves the descriptor in _fd; Release closes it, which
 * also drops the flock. The lock file itself stays on disk.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder, const std::string& lockFileName,
                                               std::string& error) {
    // flock treats a second open of the same file as another holder, even within one process, so a
    // lock this object still had would make it report InUse against itself.
    Release();
    const std::filesystem::path path = folder / lockFileName;
    // Non-blocking and no symbolic links: whatever sits in the lock file's place cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        error = fmt::format("cannot open {}: {}", path.string(), std::strerror(errno));
        return Result::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = fmt::format("{} is not a regular file", path.string());
        ::close(fd);
        return Result::Failed;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, since close may overwrite errno.
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) return Result::InUse;
        error = fmt::format("cannot lock {}: {}", path.string(), std::strerror(cause));
        return Result::Failed;
    }
    // Set only once the lock is held, so IsHeld is false after a failed call.
    _fd = fd;
    return Result::Acquired;
}

void DataFolderLock::Release() {
    if (_fd < 0) return;
    ::close(_fd);
    _fd = -1;
}

}  // namespace engine
