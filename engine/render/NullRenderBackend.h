#pragma once

#include "engine/render/IRenderBackend.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// The headless backend: draws nothing and counts what it was asked to draw.
class NullRenderBackend : public IRenderBackend {
public:
    struct Counts {
        size_t Meshes = 0;
        size_t ShadowCasters = 0;
        size_t Particles = 0;
        size_t UiQuads = 0;
        size_t UiTexts = 0;
    };

    std::string_view Name() const override { return "null"; }
    void Render(const RenderFrame& frame) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;

    uint64_t FrameCount() const { return _frames; }
    const Counts& LastFrame() const { return _last; }
    // Summed over every frame so far.
    const Counts& Total() const { return _total; }

private:
    uint64_t _frames = 0;
    Counts _last;
    Counts _total;
};

}  // namespace engine
