#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Writes tightly packed RGBA rows, top row first, as a PNG file.
class PngWriter {
public:
    static bool Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
