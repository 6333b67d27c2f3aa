#include "game/services/core/LineAppender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace game {

bool AppendLine(const std::filesystem::path& path, std::string_view line) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    // One writer per file: the length before the append is where a failed append is cut back to.
    const off_t before = info.st_size;
    std::string whole(line);
    whole.push_back('\n');
    std::string_view rest(whole);
    bool ok = true;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = false;
            break;
        }
        rest.remove_prefix(static_cast<size_t>(written));
    }
    // A full disk can take part of the line: the next record must not be glued onto that half.
    if (!ok && ::ftruncate(fd, before) != 0) ok = false;
    ::close(fd);
    return ok;
}

}  // namespace game
