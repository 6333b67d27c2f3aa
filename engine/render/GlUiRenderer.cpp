/*
 * Turns a list of UI quads and texts into textured, coloured triangles in screen pixels and draws
 * them over the bound framebuffer in the list's order. Render first appends the items to one
 * shared vertex array and notes in a list of runs which of two programs draws which stretch; only
 * then does it upload the vertices and issue one draw per run. Shapes, icons and letters all go
 * through one general program that picks its branch from a code stored in each vertex, so they can
 * share a run. Plain vignettes are the exception, with a cheaper program and a ring-shaped mesh.
 * Initialize has to succeed before the first Render, and the font texture is refreshed after
 * layout and before drawing.
 */
#include "engine/render/GlUiRenderer.h"

#include "engine/log/Log.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstddef>
#include <algorithm>

namespace engine {

namespace {

// Shapes take the codes 1.. in the order of SpriteCatalog::Shapes(); glyphs (texts and icons) this one.
constexpr float kGlyphCode = 64.0f;
// The distance field's units per bake pixel of the glyphs.
constexpr float kFieldPerBakePixel = FontAtlas::kDistanceScale / 255.0f;
// The rim drawn around icon glyphs, in bake pixels, so an icon reads on any background.
constexpr float kIconRimBakePixels = 2.2f;
// Has to agree with two other places: the shape's position in SpriteCatalog::Shapes(), counted
// from 1, and the branch for kind 8 in kUiFragment.
constexpr int kVignetteCode = 8;
// The vignette is clear inside this radius (of the quad's half size); its ring starts just inside.
constexpr float kVignetteClearRadius = 0.49f;
// At 32 segments the ring steps by 11.25 degrees from its start at 45 degrees, so points 0, 8, 16
// and 24 fall exactly on the corners. With a count that missed a corner, the outer edge would cut
// across it and leave it undrawn.
constexpr int kVignetteSegments = 32;  // a multiple of four, so the quad's corners are ring points

// The vignette alone: the sprite's own gradient without the other sprites' branches, which a
// software rasteriser pays for on every pixel.
constexpr const char* kVignetteFragment = R"(
in vec2 vUv;
in vec4 vColour;
out vec4 oColour;
void main() {
    vec2 p = vec2(vUv.x * 2.0 - 1.0, 1.0 - vUv.y * 2.0);
    float alpha = smoothstep(0.35, 1.0, length(p) * 0.70710678);
    if (alpha <= 0.0) discard;
    oColour = vec4(vColour.rgb, vColour.a * alpha);
}
)";

// Shared by both programs, so one vertex array serves them. Positions arrive in pixels from the
// top left with y down and are flipped into clip space: in a 1920 by 1080 viewport, (960, 270)
// becomes (0, 0.5).
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec2 aSize;
layout(location = 5) in vec4 aOutline;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColour;
flat out vec4 vParams;
out vec2 vSize;
out vec4 vOutline;
void main() {
    vUv = aUv;
    vColour = aColour;
    vParams = aParams;
    vSize = aSize;
    vOutline = aOutline;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Shapes are signed distances (negative inside) turned into coverage over one screen pixel.
constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColour;
flat in vec4 vParams;
in vec2 vSize;
in vec4 vOutline;
uniform sampler2D uFont;
out vec4 oColour;

float Edge(float d) { return clamp(0.5 - d / max(fwidth(d), 1e-5), 0.0, 1.0); }
float Box(vec2 p, vec2 halfSize) {
    vec2 q = abs(p) - halfSize;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
float Dot2(vec2 v) { return dot(v, v); }
float Heart(vec2 p) {
    p = vec2(abs(p.x) * 0.63, p.y * 0.58 + 0.55);
    if (p.y + p.x > 1.0) return sqrt(Dot2(p - vec2(0.25, 0.75))) - sqrt(2.0) / 4.0;
    return sqrt(min(Dot2(p - vec2(0.0, 1.0)), Dot2(p - 0.5 * max(p.x + p.y, 0.0)))) * sign(p.x - p.y);
}
float Key(vec2 p) {
    float head = abs(length(p - vec2(-0.5, 0.0)) - 0.3) - 0.12;
    float shaft = Box(p - vec2(0.25, 0.0), vec2(0.55, 0.09));
    float teeth = min(Box(p - vec2(0.55, -0.2), vec2(0.06, 0.14)), Box(p - vec2(0.76, -0.2), vec2(0.06, 0.14)));
    return min(min(head, shaft), teeth);
}
vec2 Turn(vec2 p, float s) { return vec2(0.70710678 * (p.x + s * p.y), 0.70710678 * (p.y - s * p.x)); }
float Skull(vec2 p) {
    float head = min(length(p - vec2(0.0, 0.18)) - 0.72, Box(p - vec2(0.0, -0.5), vec2(0.3, 0.2)) - 0.1);
    float eyes = min(length(p - vec2(-0.29, 0.1)) - 0.19, length(p - vec2(0.29, 0.1)) - 0.19);
    float nose = Box(p - vec2(0.0, -0.22), vec2(0.05, 0.08)) - 0.02;
    float teeth = min(Box(p - vec2(-0.13, -0.62), vec2(0.035, 0.14)), Box(p - vec2(0.13, -0.62), vec2(0.035, 0.14)));
    return max(head, -min(min(eyes, nose), teeth));
}
float Chest(vec2 p) {
    float body = Box(p - vec2(0.0, -0.34), vec2(0.9, 0.46));
    float lid = Box(p - vec2(0.0, 0.34), vec2(0.78, 0.2)) - 0.12;
    float seam = Box(p - vec2(0.0, 0.03), vec2(1.0, 0.035));
    return max(min(body, lid), -seam);
}
float Sword(vec2 q) {
    float blade = Box(q - vec2(0.0, 0.16), vec2(0.12, 0.72)) - 0.02;
    float guard = Box(q - vec2(0.0, -0.6), vec2(0.32, 0.08)) - 0.02;
    float grip = Box(q - vec2(0.0, -0.82), vec2(0.08, 0.16));
    return min(min(blade, guard), grip);
}
float FillMask(vec2 uv, vec2 p) {
    int method = int(vParams.y + 0.5);
    float amount = vParams.z;
    if (method == 0 || amount >= 1.0) return 1.0;
    if (method == 1) return step(uv.x, amount);
    if (method == 2) return step(1.0 - uv.y, amount);
    float angle = atan(p.x, p.y);
    if (angle < 0.0) angle += 6.28318530718;
    return step(angle, amount * 6.28318530718);
}
void main() {
    int kind = int(vParams.x + 0.5);
    vec2 p = vec2(vUv.x * 2.0 - 1.0, 1.0 - vUv.y * 2.0);
    float alpha = 1.0;
    float shade = 1.0;
    vec3 colour = vColour.rgb;
    if (kind == 64) {
        // The glyph's fill inside the 0.5 edge; the rim, when asked, out to 0.5 - vParams.w.
        float d = texture(uFont, vUv).r;
        float w = max(fwidth(d), 1e-4) * 0.7;
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float rim = vParams.w;
        if (rim > 0.0 && vOutline.a > 0.0) {
            float outer = smoothstep(0.5 - rim - w, 0.5 - rim + w, d);
            colour = mix(vOutline.rgb, vColour.rgb, fill);
            alpha = outer * mix(vOutline.a, vColour.a, fill) / max(vColour.a, 1e-4);
        } else {
            alpha = fill;
        }
    } else if (kind == 1) {
        alpha = Edge(length(p) - 1.0);
    } else if (kind == 2) {
        float radius = 0.25 * min(vSize.x, vSize.y);
        alpha = Edge(Box((vUv - 0.5) * vSize, 0.5 * vSize - radius) - radius);
    } else if (kind == 3) {
        alpha = Edge(abs(length(p) - 0.82) - 0.18);
    } else if (kind == 4) {
        alpha = Edge(Heart(p));
    } else if (kind == 5) {
        float r = length(p);
        alpha = Edge(r - 1.0);
        shade = r < 0.68 ? 0.9 + 0.15 * clamp(p.y + 0.3, 0.0, 1.0) : (r < 0.8 ? 1.05 : 0.78);
    } else if (kind == 6) {
        vec2 a = abs(p);
        alpha = Edge(max(a.x - 0.866, a.y + a.x * 0.57735 - 1.0));
        shade = p.y >= 0.57735 * a.x ? 1.0 : (p.x < 0.0 ? 0.78 : 0.6);
    } else if (kind == 7) {
        alpha = Edge(Key(p));
    } else if (kind == 8) {
        alpha = smoothstep(0.35, 1.0, length(p) * 0.70710678);
    } else if (kind == 9) {
        alpha = Edge(Skull(p));
        shade = 0.85 + 0.2 * clamp(p.y + 0.5, 0.0, 1.0);
    } else if (kind == 10) {
        alpha = Edge(Chest(p));
        float band = step(abs(abs(p.x) - 0.55), 0.07);
        float plate = 1.0 - step(0.0, Box(p - vec2(0.0, -0.02), vec2(0.13, 0.17)));
        shade = mix(mix(p.y > 0.03 ? 1.08 : 0.9, 0.62, band), 1.6, plate);
    } else if (kind == 11) {
        float a = Sword(Turn(p, 1.0));
        float b = Sword(Turn(p, -1.0));
        alpha = Edge(min(a, b));
        shade = Turn(p, a < b ? 1.0 : -1.0).y < -0.52 ? 0.62 : 1.0;
    }
    alpha *= FillMask(vUv, p);
    if (alpha <= 0.0) discard;
    oColour = vec4(colour * shade, vColour.a * alpha);
}
)";

}  // namespace

// Only keeps the references; the buffers, the vertex array and the font texture are created in
// Initialize.
GlUiRenderer::GlUiRenderer(const GlApi& gl, FontAtlas& font) : _gl(gl), _font(font) {}

// The GL context that created these objects has to be current here.
GlUiRenderer::~GlUiRenderer() {
    _gl.DeleteVertexArrays(1, &_vertexArray);
    _gl.DeleteBuffers(1, &_vertexBuffer);
    if (_fontTexture) _gl.DeleteTextures(1, &_fontTexture);
}

// Gives the shape's position in the catalogue plus one, so the third name yields 3, which
// kUiFragment draws as a ring. Reordering the catalogue therefore changes what is drawn unless the
// shader's branches move with it. An unknown name yields 0, which matches no branch and comes out
// as a plain filled rectangle.
int GlUiRenderer::ShapeCode(const std::string& shape) {
    const auto& shapes = SpriteCatalog::Shapes();
    auto found = std::find(shapes.begin(), shapes.end(), shape);
    return found == shapes.end() ? 0 : static_cast<int>(found - shapes.begin()) + 1;
}

// Builds both programs before making any other GL object, so a shader that fails to build returns
// false with no buffer, vertex array or texture created.
bool GlUiRenderer::Initialize() {
    if (!_program.Build(_gl, "ui", kUiVertex, kUiFragment)) return false;
    if (!_vignetteProgram.Build(_gl, "ui vignette", kUiVertex, kVignetteFragment)) return false;
    _gl.GenVertexArrays(1, &_vertexArray);
    _gl.GenBuffers(1, &_vertexBuffer);
    _gl.BindVertexArray(_vertexArray);
    // The buffer is bound before the attributes are described because VertexAttribPointer records
    // whichever buffer is bound to GL_ARRAY_BUFFER at that moment.
    _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Locations and component counts mirror the layout lines of kUiVertex; a field added to Vertex
    // needs a row here and an input there.
    const struct {
        GLuint Location;
        GLint Components;
        size_t Offset;
    } attributes[] = {{0, 2, offsetof(Vertex, Position)}, {1, 2, offsetof(Vertex, Uv)}, {2, 4, offsetof(Vertex, Colour)},
                      {3, 4, offsetof(Vertex, Params)}, {4, 2, offsetof(Vertex, Size)}, {5, 4, offsetof(Vertex, Outline)}};
    for (const auto& attribute : attributes) {
        _gl.EnableVertexAttribArray(attribute.Location);
        _gl.VertexAttribPointer(attribute.Location, attribute.Components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                reinterpret_cast<const void*>(attribute.Offset));
    }
    _gl.BindVertexArray(0);
    _gl.GenTextures(1, &_fontTexture);
    _gl.BindTexture(GL_TEXTURE_2D, _fontTexture);
    // Only level 0 is ever uploaded. The default minifying filter expects mipmaps, and with it the
    // texture would be incomplete and unusable. Linear filtering also gives the shader a smoothly
    // varying distance between texels.
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Later items cover earlier ones purely by draw order. On return blending is off, and depth
// testing and face culling are left off too, so a later pass that needs them has to enable them
// itself.
void GlUiRenderer::Render(const UiDrawList& list, glm::ivec2 viewportSize, float uiScale) {
    _vertices.clear();
    _runs.clear();
    for (const UiDrawItem& item : list.items) {
        if (item.kind == UiDrawItem::Kind::Quad) AddQuad(item.quad, uiScale);
        else AddText(item.text, uiScale);
    }
    // With nothing visible to draw, the GL state is left untouched.
    if (_vertices.empty()) return;
    // Has to follow the loop above: a glyph added to the atlas while the items were being laid out
    // must reach the texture before the draws sample it.
    RefreshFontTexture();
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_BLEND);
    // Alpha gets its own factors so the target's alpha accumulates coverage: 0.5 drawn over 0
    // gives 0.5, where the colour factors would give 0.25, and a second layer of 0.5 brings it to
    // 0.75.
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.ActiveTexture(GL_TEXTURE0);
    _gl.BindTexture(GL_TEXTURE_2D, _fontTexture);
    // The order matters: _program comes last and so is the one in use when uFont is set below.
    for (GlProgram* program : {&_vignetteProgram, &_program}) {
        program->Use();
        program->Set("uViewport", glm::vec2(viewportSize));
    }
    _program.Set("uFont", 0);
    _gl.BindVertexArray(_vertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    // Runs of the two programs, in the list's order.
    for (const Run& run : _runs) {
        (run.Vignette ? _vignetteProgram : _program).Use();
        _gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(run.First), static_cast<GLsizei>(run.Count));
    }
    _gl.Disable(GL_BLEND);
}

// Fully transparent quads and quads with an empty fill add no vertices. An icon is tried first,
// and if it can't be drawn the quad falls back to its shape.
void GlUiRenderer::AddQuad(const UiQuad& quad, float uiScale) {
    if (quad.colour.a <= 0.0f) return;
    if (quad.fillMethod != FillMethod::None && quad.fillAmount <= 0.0f) return;
    const glm::vec2 min = quad.min * uiScale;
    const glm::vec2 max = quad.max * uiScale;
    if (quad.icon != 0 && AddIcon(quad, min, max)) return;
    // Clockwise on screen from the top left. Push pairs texture coordinates with corners by this
    // order.
    glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    Turn(corners, 0.5f * (min + max), quad.rotationDegrees);
    const int code = ShapeCode(quad.shape);
    // Read by the shader as code, fill method, fill amount and rim width. The method's numeric
    // value matters: 0 shows everything, 1 cuts along x, 2 cuts upwards from the bottom, and
    // anything else sweeps by angle clockwise from the top.
    const glm::vec4 params(static_cast<float>(code), static_cast<float>(quad.fillMethod), quad.fillAmount, 0.0f);
    // The ring is built straight from min and max and its shader has no fill mask, so a turned or
    // partly filled vignette takes the general path below.
    if (code == kVignetteCode && quad.rotationDegrees == 0.0f && quad.fillMethod == FillMethod::None) {
        AddVignetteRing(min, max, quad.colour, params);
        return;
    }
    // The size stays that of the unrotated quad. The rounded box needs it in pixels to keep its
    // corners circular: 200 by 40 gives a radius of a quarter of 40, that is 10 pixels.
    Push(corners, {0.0f, 0.0f}, {1.0f, 1.0f}, quad.colour, params, glm::abs(max - min));
}

// The quad less its clear middle: a ring from a polygon inside the clear ellipse out to the quad's
// edges. Each pixel it covers gets the same gradient as the whole quad would.
void GlUiRenderer::AddVignetteRing(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, const glm::vec4& params) {
    const glm::vec2 centre = 0.5f * (min + max);
    const glm::vec2 half = 0.5f * (max - min);
    // p is the sprite's own space: -1..1 across the quad, y up.
    auto vertex = [&](glm::vec2 p) {
        // Flips y twice, for the position and for the texture coordinate, to match how the
        // fragment shader rebuilds p. For example p = (-1, 1) lands on min with coordinates (0,
        // 0).
        return Vertex{centre + glm::vec2(p.x, -p.y) * half, {0.5f * (p.x + 1.0f), 0.5f * (1.0f - p.y)}, colour, params,
                      glm::abs(max - min), glm::vec4(0.0f)};
    };
    // Dividing the direction by its larger component pushes the outer point onto the square's
    // edge. Index 0, at 45 degrees, gives an inner point of about (0.35, 0.35) and an outer point
    // of (1, 1).
    auto ringPoints = [](int index, glm::vec2& inner, glm::vec2& outer) {
        const float angle = glm::quarter_pi<float>() + glm::two_pi<float>() * static_cast<float>(index) / kVignetteSegments;
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        inner = kVignetteClearRadius * direction;
        outer = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    BeginRun(true);
    for (int segment = 0; segment < kVignetteSegments; ++segment) {
        glm::vec2 inner0, outer0, inner1, outer1;
        ringPoints(segment, inner0, outer0);
        ringPoints(segment + 1, inner1, outer1);
        // Two triangles per segment, 192 vertices for the whole ring. Their winding doesn't matter
        // because Render turns culling off.
        for (const glm::vec2& p : {inner0, outer0, outer1, inner0, outer1, inner1}) _vertices.push_back(vertex(p));
    }
    _runs.back().Count = _vertices.size() - _runs.back().First;
}

// Opens a run only when the program changes, so neighbouring items of the same kind share one draw
// call: a text, a quad, a vignette and a text make three runs. It must be called before the
// vertices are appended, since it records the current end as First, and the caller then has to
// update Count.
void GlUiRenderer::BeginRun(bool vignette) {
    if (_runs.empty() || _runs.back().Vignette != vignette) _runs.push_back({vignette, _vertices.size(), 0});
}

// Returns false without adding anything when the icon font isn't loaded or the glyph is empty,
// which lets AddQuad draw the shape instead.
bool GlUiRenderer::AddIcon(const UiQuad& quad, glm::vec2 min, glm::vec2 max) {
    if (!_font.IconsLoaded()) return false;
    const FontAtlas::Glyph& glyph = _font.GetGlyph(quad.icon);
    if (glyph.Empty) return false;
    // The glyph's drawn part (its field without the padding) is fitted into the quad, centred.
    const glm::vec2 pad(static_cast<float>(FontAtlas::kPadding));
    // The floor of one pixel keeps the divisions below from dividing by zero.
    const glm::vec2 inner = glm::max(glyph.AtlasMax - glyph.AtlasMin - 2.0f * pad, glm::vec2(1.0f));
    const glm::vec2 box = max - min;
    // The smaller ratio keeps the glyph's proportions: a 40 by 20 glyph in an 80 by 80 box gets a
    // scale of 2 and is drawn 80 by 40.
    const float scale = std::min(box.x / inner.x, box.y / inner.y);
    const glm::vec2 centre = 0.5f * (min + max);
    // The padding is added back at the same scale, so the quad can reach past the box. That margin
    // holds the part of the distance field in which the rim is drawn.
    const glm::vec2 half = 0.5f * (inner + 2.0f * pad) * scale;
    glm::vec2 corners[4] = {centre - half, {centre.x + half.x, centre.y - half.y}, centre + half, {centre.x - half.x, centre.y + half.y}};
    Turn(corners, centre, quad.rotationDegrees);
    const float atlas = static_cast<float>(FontAtlas::kAtlasSize);
    const glm::vec4 rim(glm::vec3(quad.colour) * 0.3f, quad.colour.a * 0.85f);
    // Method 0 with amount 1 turns the fill mask off, so an icon is drawn whole. The rim is
    // converted from bake pixels into field units because the shader subtracts it from the 0.5
    // edge.
    const glm::vec4 params(kGlyphCode, 0.0f, 1.0f, kIconRimBakePixels * kFieldPerBakePixel);
    Push(corners, glyph.AtlasMin / atlas, glyph.AtlasMax / atlas, quad.colour, params, 2.0f * half, rim);
    return true;
}

// Moves only the corners; the texture coordinates stay with them, so the picture turns with the
// quad. At 90 degrees a corner at offset (1, 0) goes to (0, -1), from the right to the top.
void GlUiRenderer::Turn(glm::vec2 corners[4], glm::vec2 centre, float degrees) {
    if (degrees == 0.0f) return;
    // Screen y points down, so a positive angle turns the quad anticlockwise on screen.
    const float angle = glm::radians(degrees);
    const float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 d = corners[i] - centre;
        corners[i] = centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
    }
}

// Lays the text out at its final pixel size and pushes one quad per glyph, with an optional shadow
// beneath. The outline width and shadow offset are relative to the font size, so they are read
// from the unscaled text and not multiplied by uiScale directly.
void GlUiRenderer::AddText(const UiText& text, float uiScale) {
    if (!_font.Loaded() || text.colour.a <= 0.0f) return;
    UiText scaled = text;
    scaled.min *= uiScale;
    scaled.max *= uiScale;
    scaled.fontSize *= uiScale;
    _glyphs.clear();
    TextLayout::Layout(_font, scaled, _glyphs);
    const bool outlined = text.outlineColour.a > 0.0f && text.outlineWidth > 0.0f;
    // The rim can reach no further than the field's padding.
    const float rim = outlined ? std::min(text.outlineWidth * FontAtlas::kBakePixelHeight * kFieldPerBakePixel, 0.45f) : 0.0f;
    const glm::vec4 params(kGlyphCode, 0.0f, 1.0f, rim);
    if (text.outlineColour.a > 0.0f && text.shadowOffset != glm::vec2(0.0f)) {
        // A relative offset of 0.05 at a scaled font size of 40 pixels moves the shadow by 2
        // pixels.
        const glm::vec2 offset = text.shadowOffset * scaled.fontSize;
        const glm::vec4 shadow = text.outlineColour;
        // All shadows go in before any letter, so no letter's shadow falls on its neighbour.
        // Passing the same colour as fill and outline makes the shadow one flat silhouette, as
        // wide as the outlined glyph.
        for (const GlyphQuad& glyph : _glyphs) PushGlyph(glyph, offset, shadow, params, shadow);
    }
    for (const GlyphQuad& glyph : _glyphs) PushGlyph(glyph, glm::vec2(0.0f), text.colour, params, text.outlineColour);
}

void GlUiRenderer::PushGlyph(const GlyphQuad& glyph, glm::vec2 offset, const glm::vec4& colour, const glm::vec4& params,
                             const glm::vec4& outline) {
    const glm::vec2 min = glyph.Min + offset, max = glyph.Max + offset;
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Push(corners, glyph.UvMin, glyph.UvMax, colour, params, max - min, outline);
}

// Appends one quad as two triangles sharing the diagonal from corner 0 to corner 2, and extends
// the current general run to cover them.
void GlUiRenderer::Push(const glm::vec2 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& colour,
                        const glm::vec4& params, glm::vec2 size, const glm::vec4& outline) {
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    BeginRun(false);
    for (int index : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[index], uvs[index], colour, params, size, outline});
    // Recounted from First instead of set to six, because the run may already hold earlier quads.
    _runs.back().Count = _vertices.size() - _runs.back().First;
}

// Uploads the whole atlas again, but only when its revision differs from the one last uploaded, so
// frames that bring no new glyphs cost nothing here.
void GlUiRenderer::RefreshFontTexture() {
    if (!_font.Loaded() || _font.Revision() == _fontRevision) return;
    _gl.BindTexture(GL_TEXTURE_2D, _fontTexture);
    // Rows are tightly packed at one byte per pixel, while GL by default expects each row to start
    // on a multiple of four bytes.
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   _font.Pixels().data());
    _fontRevision = _font.Revision();
}

}  // namespace engine
