#pragma once

#include <filesystem>
#include <string_view>

namespace game {

// Appends one whole line (a newline is added) to a regular file opened for appending, all or
// nothing: when the write fails or is cut short (a full disk) the file is cut back to its length
// before the append. Creates missing folders. False on failure.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace game
