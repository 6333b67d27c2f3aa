/*
 * Reads a file into memory through one descriptor, with result steering the flow. The checks on
 * the opened file may turn it to Failed, which skips the read loop; the loop itself ends at the
 * end of the file or on a failure. Both ways meet at the single close, and the caller's text is
 * touched only after it.
 */
#include "engine/prefs/RegularFile.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

RegularFile::Read RegularFile::ReadAll(const std::filesystem::path& path, uintmax_t maxBytes, std::string& text,
                                       std::string& reason) {
    // Non-blocking, so that a pipe in the file's place does not wait for a writer while it is looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only an absent path is Missing; a file that exists but may not be opened is Failed, with
        // the system's reason.
        if (errno == ENOENT) return Read::Missing;
        reason = std::strerror(errno);
        return Read::Failed;
    }
    struct stat info {};
    Read result = Read::Done;
    // Asked of the descriptor and not the path, so the answer is about the very file read below
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        reason = std::strerror(errno);
        result = Read::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        result = Read::Failed;
    } else if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        // A file of exactly maxBytes is still accepted.
        reason = fmt::format("{} bytes, more than the {} it may hold", info.st_size, maxBytes);
        result = Read::Failed;
    }
    std::string contents;
    char buffer[65536];
    while (result == Read::Done) {
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        // A signal came before any byte was read: read again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            reason = std::strerror(errno);
            result = Read::Failed;
        } else if (got == 0) {
            break;
        } else if (contents.size() + static_cast<size_t>(got) > maxBytes) {
            // The file grew while it was read.
            reason = fmt::format("more than the {} bytes it may hold", maxBytes);
            result = Read::Failed;
        } else {
            contents.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    if (result == Read::Done) text = std::move(contents);
    return result;
}

}  // namespace engine
