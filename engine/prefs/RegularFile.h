#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Reads a whole file of the data folder, where a player's machine may have put anything in the
// file's place. Only a regular file is opened (opening a pipe would wait for a writer forever), and
// one bigger than the reader can use is refused before it is read.
class RegularFile {
public:
    enum class Read { Missing, Done, Failed };

    // Done puts the bytes into `text`; Failed says why in `reason` (text is left as it was).
    static Read ReadAll(const std::filesystem::path& path, uintmax_t maxBytes, std::string& text, std::string& reason);
};

}  // namespace engine
