/*
 * Replaces files whole and moves unusable ones aside, using POSIX calls directly so that flushing
 * can be controlled. Write runs a strict chain of create, write, flush, close, rename and folder
 * flush, where a failed step skips the later ones and its reason is the one reported. KeepAside
 * renames to an unused, time-stamped name and flushes the folder the same way.
 */
#include "engine/prefs/AtomicFile.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

std::string Reason(const char* step, const std::filesystem::path& path, int error) {
    return fmt::format("{} {}: {}", step, path.string(), std::strerror(error));
}

// One write may accept only part of the data: if 4 of 10 bytes go out, the next pass sends the
// other 6. A signal interruption is retried; for other failures errno is left for the caller to
// report.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. File systems that cannot sync a folder report EINVAL; there the
// rename is as durable as it gets.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare file name has an empty parent path, which means the current folder.
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot open the folder", target, errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // Built before close, which may change errno.
    if (!synced) error = Reason("cannot flush the folder", target, errno);
    ::close(fd);
    return synced;
}

// Gives 16 characters without colons or spaces, and names sort by time.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    // A fresh file every time: whatever a crash left under the temporary name (a pipe, a link, a
    // folder) is never opened, so it can neither stall the write nor redirect it.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
        error = Reason("cannot remove", temporary, errno);
        return false;
    }
    // O_EXCL makes this fail if anything still holds the name, such as a folder, which unlink
    // leaves in place with EISDIR.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = Reason("cannot create", temporary, errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Reason("cannot write", temporary, errno);
    // Flushed before the rename; otherwise the new name could reach the disk ahead of the data,
    // and a power cut would leave an empty or partial file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Reason("cannot flush", temporary, errno);
    }
    // Closes after a failure as well, but then keeps the first error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason("cannot close", temporary, errno);
    }
    // Replaces the target in one step, which works because both names are in one folder and so on
    // one file system.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = Reason("cannot replace", path, errno);
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(path.parent_path(), error);
}

std::optional<std::filesystem::path> AtomicFile::KeepAside(const std::filesystem::path& path,
                                                           std::string_view reason) {
    std::filesystem::path aside = path;
    aside += ".bad-" + UtcStamp();
    const std::filesystem::path base = aside;
    std::error_code error;
    // rename would silently replace an existing file, so a free name is sought: the plain stamp,
    // then "-2", "-3" and so on, each built from the base so suffixes do not pile up. If the check
    // itself fails, exists returns false and the rename decides.
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = base;
        aside += fmt::format("-{}", number);
    }
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("{} is unusable ({}) and could not be kept aside: {}", path.string(), reason,
                   std::strerror(errno));
        return std::nullopt;
    }
    std::string syncError;
    // Only a warning, since the file has already moved and the caller needs its new path.
    if (!SyncFolder(path.parent_path(), syncError)) Log::Warning("{}", syncError);
    Log::Warning("{} is unusable ({}); kept it as {}", path.string(), reason, aside.string());
    return aside;
}

}  // namespace engine
