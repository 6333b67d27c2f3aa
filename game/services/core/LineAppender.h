#pragma once

#include <filesystem>
#include <string_view>

namespace game {

// Appends one whole line (a newline is added) with a single write to a file opened for appending,
// so a reader never sees half a line. Creates missing folders. False on failure.
bool AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace game
