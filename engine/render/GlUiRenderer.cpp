#include "engine/render/GlUiRenderer.h"

#include "engine/log/Log.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace engine {

namespace {

constexpr float kTextCode = 9.0f;
constexpr int kVignetteCode = 8;
// The vignette is clear inside this radius (of the quad's half size); its ring starts just inside.
constexpr float kVignetteClearRadius = 0.49f;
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

constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec2 aSize;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColour;
flat out vec4 vParams;
out vec2 vSize;
void main() {
    vUv = aUv;
    vColour = aColour;
    vParams = aParams;
    vSize = aSize;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Shapes are signed distances (negative inside) turned into coverage over one screen pixel.
constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColour;
flat in vec4 vParams;
in vec2 vSize;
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
    if (kind == 9) {
        float d = texture(uFont, vUv).r;
        float w = max(fwidth(d), 1e-4) * 0.7;
        alpha = smoothstep(0.5 - w, 0.5 + w, d);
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
    }
    alpha *= FillMask(vUv, p);
    if (alpha <= 0.0) discard;
    oColour = vec4(vColour.rgb * shade, vColour.a * alpha);
}
)";

}  // namespace

GlUiRenderer::GlUiRenderer(const GlApi& gl, FontAtlas& font) : _gl(gl), _font(font) {}

GlUiRenderer::~GlUiRenderer() {
    _gl.DeleteVertexArrays(1, &_vertexArray);
    _gl.DeleteBuffers(1, &_vertexBuffer);
    if (_fontTexture) _gl.DeleteTextures(1, &_fontTexture);
}

int GlUiRenderer::SpriteCode(const std::string& sprite) {
    static const std::unordered_map<std::string, int> codes = {
        {"Circle", 1}, {"RoundedRect", 2}, {"Ring", 3}, {"Heart", 4}, {"Coin", 5}, {"Block", 6}, {"Key", 7}, {"Vignette", 8},
    };
    auto found = codes.find(sprite);
    return found == codes.end() ? 0 : found->second;
}

bool GlUiRenderer::Initialize() {
    if (!_program.Build(_gl, "ui", kUiVertex, kUiFragment)) return false;
    if (!_vignetteProgram.Build(_gl, "ui vignette", kUiVertex, kVignetteFragment)) return false;
    _gl.GenVertexArrays(1, &_vertexArray);
    _gl.GenBuffers(1, &_vertexBuffer);
    _gl.BindVertexArray(_vertexArray);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const struct {
        GLuint Location;
        GLint Components;
        size_t Offset;
    } attributes[] = {{0, 2, offsetof(Vertex, Position)}, {1, 2, offsetof(Vertex, Uv)}, {2, 4, offsetof(Vertex, Colour)},
                      {3, 4, offsetof(Vertex, Params)}, {4, 2, offsetof(Vertex, Size)}};
    for (const auto& attribute : attributes) {
        _gl.EnableVertexAttribArray(attribute.Location);
        _gl.VertexAttribPointer(attribute.Location, attribute.Components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                reinterpret_cast<const void*>(attribute.Offset));
    }
    _gl.BindVertexArray(0);
    _gl.GenTextures(1, &_fontTexture);
    _gl.BindTexture(GL_TEXTURE_2D, _fontTexture);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void GlUiRenderer::Render(const UiDrawList& list, glm::ivec2 viewportSize, float uiScale) {
    _vertices.clear();
    _runs.clear();
    for (const UiDrawItem& item : list.items) {
        if (item.kind == UiDrawItem::Kind::Quad) AddQuad(item.quad, uiScale);
        else AddText(item.text, uiScale);
    }
    if (_vertices.empty()) return;
    RefreshFontTexture();
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_BLEND);
    _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _gl.ActiveTexture(GL_TEXTURE0);
    _gl.BindTexture(GL_TEXTURE_2D, _fontTexture);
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

void GlUiRenderer::AddQuad(const UiQuad& quad, float uiScale) {
    if (quad.colour.a <= 0.0f) return;
    if (quad.fillMethod != FillMethod::None && quad.fillAmount <= 0.0f) return;
    const int code = quad.sprite.empty() ? 0 : SpriteCode(quad.sprite);
    if (code == 0 && !quad.sprite.empty() && _warnedSprites.insert(quad.sprite).second) {
        Log::Warning("unknown UI sprite \"{}\" is drawn as a plain quad", quad.sprite);
    }
    const glm::vec2 min = quad.min * uiScale;
    const glm::vec2 max = quad.max * uiScale;
    const glm::vec2 centre = 0.5f * (min + max);
    glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    if (quad.rotationDegrees != 0.0f) {
        // Screen y points down, so a positive angle turns the quad anticlockwise on screen.
        const float angle = glm::radians(quad.rotationDegrees);
        const float c = std::cos(angle), s = std::sin(angle);
        for (glm::vec2& corner : corners) {
            const glm::vec2 d = corner - centre;
            corner = centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
        }
    }
    const glm::vec4 params(static_cast<float>(code), static_cast<float>(quad.fillMethod), quad.fillAmount, 0.0f);
    if (code == kVignetteCode && quad.rotationDegrees == 0.0f && quad.fillMethod == FillMethod::None) {
        AddVignetteRing(min, max, quad.colour, params);
        return;
    }
    Push(corners, {0.0f, 0.0f}, {1.0f, 1.0f}, quad.colour, params, glm::abs(max - min));
}

// The quad less its clear middle: a ring from a polygon inside the clear ellipse out to the quad's
// edges. Each pixel it covers gets the same gradient as the whole quad would.
void GlUiRenderer::AddVignetteRing(glm::vec2 min, glm::vec2 max, const glm::vec4& colour, const glm::vec4& params) {
    const glm::vec2 centre = 0.5f * (min + max);
    const glm::vec2 half = 0.5f * (max - min);
    // p is the sprite's own space: -1..1 across the quad, y up.
    auto vertex = [&](glm::vec2 p) {
        return Vertex{centre + glm::vec2(p.x, -p.y) * half, {0.5f * (p.x + 1.0f), 0.5f * (1.0f - p.y)}, colour, params,
                      glm::abs(max - min)};
    };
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
        for (const glm::vec2& p : {inner0, outer0, outer1, inner0, outer1, inner1}) _vertices.push_back(vertex(p));
    }
    _runs.back().Count = _vertices.size() - _runs.back().First;
}

void GlUiRenderer::BeginRun(bool vignette) {
    if (_runs.empty() || _runs.back().Vignette != vignette) _runs.push_back({vignette, _vertices.size(), 0});
}

void GlUiRenderer::AddText(const UiText& text, float uiScale) {
    if (!_font.Loaded() || text.colour.a <= 0.0f) return;
    UiText scaled = text;
    scaled.min *= uiScale;
    scaled.max *= uiScale;
    scaled.fontSize *= uiScale;
    _glyphs.clear();
    TextLayout::Layout(_font, scaled, _glyphs);
    const glm::vec4 params(kTextCode, 0.0f, 1.0f, 0.0f);
    for (const GlyphQuad& glyph : _glyphs) {
        const glm::vec2 corners[4] = {glyph.Min, {glyph.Max.x, glyph.Min.y}, glyph.Max, {glyph.Min.x, glyph.Max.y}};
        Push(corners, glyph.UvMin, glyph.UvMax, text.colour, params, glyph.Max - glyph.Min);
    }
}

void GlUiRenderer::Push(const glm::vec2 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& colour,
                        const glm::vec4& params, glm::vec2 size) {
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    BeginRun(false);
    for (int index : {0, 1, 2, 0, 2, 3}) _vertices.push_back({corners[index], uvs[index], colour, params, size});
    _runs.back().Count = _vertices.size() - _runs.back().First;
}

void GlUiRenderer::RefreshFontTexture() {
    if (!_font.Loaded() || _font.Revision() == _fontRevision) return;
    _gl.BindTexture(GL_TEXTURE_2D, _fontTexture);
    _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   _font.Pixels().data());
    _fontRevision = _font.Revision();
}

}  // namespace engine
