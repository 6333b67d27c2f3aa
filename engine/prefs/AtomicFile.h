#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file replacement that survives a crash or a power cut at any moment: the path holds either
// the old contents or the new ones, never a mix, a truncated or an empty file.
//
// The new bytes go to "<name>.tmp" in the same folder, are flushed to the disk, and the temporary
// file is renamed over the old one; then the folder itself is flushed so the rename is durable.
// One writer per file is assumed (the game writes its files from the main thread).
class AtomicFile {
public:
    // True when the file now holds the bytes. On failure the old file is untouched, `error` says
    // why and the temporary file is removed.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);

    // Moves a file that cannot be used out of the way, to "<name>.bad-<UTC time>" (with a number
    // added when that name is taken), and logs where it went and why. Returns the new path, or
    // nothing when the file could not be moved (also logged).
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                          std::string_view reason);

    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

}  // namespace engine
