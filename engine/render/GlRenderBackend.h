#pragma once

#include "engine/render/FontAtlas.h"
#include "engine/render/GlApi.h"
#include "engine/render/IRenderBackend.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlSceneRenderer;
class GlUiRenderer;

// OpenGL 3.3 core (or OpenGL ES 3.0) backend for the context current on this thread. Each frame is
// drawn into a framebuffer of its own (so the last frame can be read back at any time) and then
// copied to the window's framebuffer: the scene first, the UI list over it.
class GlRenderBackend : public IRenderBackend {
public:
    // Null, with the reason logged, when the context lacks what the backend needs.
    static std::unique_ptr<GlRenderBackend> Create(const GlApi::Loader& loader,
                                                   const std::vector<std::filesystem::path>& fontPaths = FontAtlas::DefaultFontPaths());
    ~GlRenderBackend() override;

    std::string_view Name() const override { return "opengl"; }
    void Render(const RenderFrame& frame) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
    bool SaveScreenshot(const std::filesystem::path& path) override;

    // "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe", for logs.
    const std::string& Description() const { return _description; }
    bool HasFont() const { return _font.Loaded(); }
    bool HasIcons() const { return _font.IconsLoaded(); }
    // Waits until the GPU has finished every command given (benchmarks).
    void Finish();
    // Draw only parts of each frame (benchmarks measure the passes apart).
    void SetPasses(bool scene, bool ui) {
        _drawScene = scene;
        _drawUi = ui;
    }

private:
    GlRenderBackend();
    bool Initialize(const GlApi::Loader& loader, const std::vector<std::filesystem::path>& fontPaths);
    bool EnsureTarget(glm::ivec2 size);
    void ReleaseTarget();

    GlApi _gl;
    FontAtlas _font;
    std::unique_ptr<GlSceneRenderer> _scene;
    std::unique_ptr<GlUiRenderer> _ui;
    std::string _description;
    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    GLuint _depth = 0;
    glm::ivec2 _targetSize{0};
    bool _hasFrame = false;
    uint64_t _frameNumber = 0;
    bool _drawScene = true;
    bool _drawUi = true;
};

}  // namespace engine
