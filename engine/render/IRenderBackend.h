#pragma once

#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// Draws frames gathered by the render system. Backends: OpenGL for a window, null for headless runs.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual std::string_view Name() const = 0;
    virtual void Render(const RenderFrame& frame) = 0;
    // The last rendered frame as tightly packed RGBA rows, top row first. False when there is none.
    virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
    // Writes the last rendered frame as a PNG file.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
};

}  // namespace engine
