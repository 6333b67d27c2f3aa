#pragma once

#include "engine/render/FontAtlas.h"
#include "engine/render/GlApi.h"
#include "engine/render/GlProgram.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

// Draws the UI list over the scene in its order, in one pass: plain quads, the built-in shapes
// (drawn as distance functions in the shader, so they stay sharp at any size), icon glyphs of the
// icon font fitted into their quads with a dark rim, fills and texts with their outlines and shadows.
// Shapes: SpriteCatalog::Shapes(); "Vignette" is a radial gradient (clear centre, coloured edges).
// The vignette, the one shape that covers the whole screen, is a ring of its own cheap program.
// An unknown shape draws a plain quad; an icon with no icon font draws its shape. Radial fills start
// at the top and run clockwise.
class GlUiRenderer {
public:
    GlUiRenderer(const GlApi& gl, FontAtlas& font);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Initialize();
    // uiScale turns the list's window pixels into drawable pixels.
    void Render(const UiDrawList& list, glm::ivec2 viewportSize, float uiScale);

    // The shader's code for a shape; 0 for a plain quad.
    static int ShapeCode(const std::string& shape);

private:
    struct Vertex {
        glm::vec2 Position;
        glm::vec2 Uv;
        glm::vec4 Colour;
        glm::vec4 Params;  // shape code, fill method, fill amount, a glyph's rim in field units
        glm::vec2 Size;  // the quad's size in pixels
        glm::vec4 Outline;  // a glyph's rim colour
    };

    // Consecutive vertices drawn by one program.
    struct Run {
        bool Vignette = false;
        size_t First = 0;
        size_t Count = 0;
    };

    void AddQuad(const UiQuad& quad, float uiScale);
    void AddVignetteRing(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, const glm::vec4& params);
    void BeginRun(bool vignette);
    bool AddIcon(const UiQuad& quad, glm::vec2 min, glm::vec2 max);
    void AddText(const UiText& text, float uiScale);
    static void Turn(glm::vec2 corners[4], glm::vec2 centre, float degrees);
    void PushGlyph(const GlyphQuad& glyph, glm::vec2 offset, const glm::vec4& colour, const glm::vec4& params,
                   const glm::vec4& outline);
    void Push(const glm::vec2 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& colour, const glm::vec4& params,
              glm::vec2 size, const glm::vec4& outline = glm::vec4(0.0f));
    void RefreshFontTexture();

    const GlApi& _gl;
    FontAtlas& _font;
    GlProgram _program;
    GlProgram _vignetteProgram;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _fontTexture = 0;
    uint64_t _fontRevision = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::vector<GlyphQuad> _glyphs;
};

}  // namespace engine
