/*
 * Checks a pixel buffer against its stated size, encodes it to PNG in memory and only then opens
 * the target, so a wrong size or a failed encode leaves an existing file untouched.
 */
#include "engine/render/PngWriter.h"

#include "engine/log/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>

namespace engine {

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<char>*>(context);
    bytes->insert(bytes->end(), static_cast<char*>(data), static_cast<char*>(data) + size);
}

}  // namespace

bool PngWriter::Write(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widening to size_t before multiplying keeps this product from overflowing int; a 2 x 2 image
    // needs exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Error("screenshot {} not written: {}x{} pixels do not match {} bytes", path.string(), width, height, rgba.size());
        return false;
    }
    std::vector<char> encoded;
    if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot {} not written: PNG encoding failed", path.string());
        return false;
    }
    std::error_code error;
    // Failure is reported in the error code instead of thrown; a directory that could not be made
    // shows up when the open below fails.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    file.close();
    // Closing flushes first, so this one test covers a failed open, write or flush.
    if (!file) {
        Log::Error("screenshot {} not written: the file cannot be written", path.string());
        return false;
    }
    Log::Info("screenshot written to {} ({}x{})", path.string(), width, height);
    return true;
}

}  // namespace engine
