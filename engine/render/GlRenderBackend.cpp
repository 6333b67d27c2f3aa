/*
 * Runs the OpenGL renderer from start-up to finished frame. Create loads the entry points, checks
 * the context and builds the scene and UI renderers, giving null if a step fails. Render then
 * draws into an offscreen target that follows the viewport size and copies the result to the
 * window, and ReadPixels and SaveScreenshot read that same target. All of it needs the context to
 * be current on the calling thread.
 */
#include "engine/render/GlRenderBackend.h"

#include "engine/log/Log.h"
#include "engine/render/GlSceneRenderer.h"
#include "engine/render/GlUiRenderer.h"
#include "engine/render/PngWriter.h"

#include <cstring>

namespace engine {

GlRenderBackend::GlRenderBackend() = default;

GlRenderBackend::~GlRenderBackend() {
    // The renderers release their GL objects through _gl, so they go while it is still intact.
    _scene.reset();
    _ui.reset();
    // The pointer is null when loading stopped before reaching it, and then there is no target to
    // release either.
    if (_gl.DeleteFramebuffers) ReleaseTarget();
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const GlApi::Loader& loader,
                                                         const std::vector<std::filesystem::path>& fontPaths) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Initialize(loader, fontPaths)) return nullptr;
    return backend;
}

bool GlRenderBackend::Initialize(const GlApi::Loader& loader, const std::vector<std::filesystem::path>& fontPaths) {
    std::string missing;
    if (!_gl.Load(loader, missing)) {
        Log::Error("OpenGL renderer unavailable: {} is missing", missing);
        return false;
    }
    const auto text = [this](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(_gl.GetString(name));
        return std::string(value ? value : "?");
    };
    _description = text(GL_VERSION) + " / " + text(GL_RENDERER);
    GLint major = 0;
    // A context too old to know this query leaves major at 0, which the check below rejects.
    _gl.GetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3) {
        Log::Error("OpenGL renderer unavailable: the context is {} and version 3 is needed", _description);
        return false;
    }
    // The renderers' constructors already make GL calls, so this has to come after a successful
    // Load.
    _scene = std::make_unique<GlSceneRenderer>(_gl);
    _ui = std::make_unique<GlUiRenderer>(_gl, _font);
    if (!_scene->Initialize() || !_ui->Initialize()) {
        Log::Error("OpenGL renderer unavailable: its shaders do not build on {}", _description);
        return false;
    }
    // The results are not tested: a missing font does not stop the backend, and HasFont and
    // HasIcons report it.
    _font.Load(fontPaths);
    _font.LoadIcons(FontAtlas::DefaultIconFontPaths());
    Log::Info("OpenGL renderer on {}", _description);
    return true;
}

bool GlRenderBackend::EnsureTarget(glm::ivec2 size) {
    // The storage is kept while the size stays the same, so only a resize or an earlier failure
    // makes it again.
    if (size == _targetSize && _framebuffer) return true;
    ReleaseTarget();
    _gl.GenFramebuffers(1, &_framebuffer);
    _gl.GenRenderbuffers(1, &_colour);
    _gl.GenRenderbuffers(1, &_depth);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _colour);
    _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _depth);
    _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("the {}x{} frame target cannot be made; nothing is drawn", size.x, size.y);
        // Releasing resets the handles, so the next Render tries again instead of drawing into an
        // incomplete target.
        ReleaseTarget();
        return false;
    }
    _targetSize = size;
    return true;
}

void GlRenderBackend::ReleaseTarget() {
    if (_framebuffer) _gl.DeleteFramebuffers(1, &_framebuffer);
    if (_colour) _gl.DeleteRenderbuffers(1, &_colour);
    if (_depth) _gl.DeleteRenderbuffers(1, &_depth);
    _framebuffer = _colour = _depth = 0;
    _targetSize = {0, 0};
    // The old picture went with the target, so ReadPixels refuses until another frame is drawn.
    _hasFrame = false;
}

void GlRenderBackend::Render(const RenderFrame& frame) {
    const glm::ivec2 size = frame.ViewportSize;
    // A viewport with no area, such as that of a minimised window, is skipped before the target is
    // touched, so the last frame can still be read.
    if (size.x <= 0 || size.y <= 0 || !EnsureTarget(size)) return;
    // The scene renderer uses this count to age cached meshes; skipped frames do not age them.
    ++_frameNumber;
    if (_drawScene) {
        _scene->Render(frame, _framebuffer, _frameNumber);
    } else {
        _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        _gl.Viewport(0, 0, size.x, size.y);
        _gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The UI call is given no framebuffer: it relies on both branches above leaving the target
    // bound.
    if (_drawUi && frame.Ui) _ui->Render(*frame.Ui, size, frame.UiScale);
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination rectangles are equal, so this copies pixel for pixel. Only colour is
    // copied; depth stays in the target.
    _gl.BlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    _hasFrame = true;
}

bool GlRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (!_hasFrame) {
        width = height = 0;
        rgba.clear();
        return false;
    }
    width = _targetSize.x;
    height = _targetSize.y;
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * static_cast<size_t>(height));
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Alignment 1 asks for rows without padding, matching the row size used to size the buffer.
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    _gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom to top.
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in. With height 5, rows 0 and 4 and rows 1 and 3 change places,
    // and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* top = rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* bottom = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return true;
}

bool GlRenderBackend::SaveScreenshot(const std::filesystem::path& path) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!ReadPixels(width, height, rgba)) {
        Log::Error("screenshot {} not written: no frame has been drawn yet", path.string());
        return false;
    }
    return PngWriter::Write(path, width, height, rgba);
}

void GlRenderBackend::Finish() { _gl.Finish(); }

}  // namespace engine
