/*
 * Loads TrueType faces with stb_truetype and packs distance-field glyphs into the atlas as they
 * are asked for. GetGlyph picks the face, looks in _glyphs and on a miss calls Bake, which has
 * Place find room and then copies the pixels in. When room runs out or a face is replaced, Reset
 * drops glyphs and pixels together, since the cached rectangles mean nothing without them. Until
 * Load has succeeded, GetGlyph returns an empty glyph, even for icons.
 */
#include "engine/render/FontAtlas.h"

#include "engine/log/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine {

// Info points into Data and holds no copy of it, so the bytes must stay in place as long as the
// face is used.
struct FontAtlas::Face {
    std::vector<unsigned char> Data;
    stbtt_fontinfo Info{};
    float Scale = 0.0f;  // font units to bake pixels
};

FontAtlas::FontAtlas() : _pixels(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0) {}

// Defined here, where Face is complete, because unique_ptr needs the full type to delete it.
FontAtlas::~FontAtlas() = default;

std::vector<std::filesystem::path> FontAtlas::DefaultFontPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

bool FontAtlas::Loaded() const { return _face != nullptr; }

std::vector<std::filesystem::path> FontAtlas::DefaultIconFontPaths() {
    return {"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
            "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf"};
}

std::unique_ptr<FontAtlas::Face> FontAtlas::ReadFace(const std::vector<std::filesystem::path>& candidates,
                                                     std::filesystem::path& path) {
    for (const auto& candidate : candidates) {
        std::ifstream file(candidate, std::ios::binary);
        if (!file) continue;
        auto face = std::make_unique<Face>();
        face->Data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // stb_truetype is not told the buffer's length, so a file of 12 bytes or fewer is turned
        // away before its header is looked at.
        const int offset = face->Data.size() > 12 ? stbtt_GetFontOffsetForIndex(face->Data.data(), 0) : -1;
        if (offset < 0 || !stbtt_InitFont(&face->Info, face->Data.data(), offset)) {
            Log::Warning("font {} is not a readable TrueType font; trying the next", candidate.string());
            continue;
        }
        face->Scale = stbtt_ScaleForPixelHeight(&face->Info, kBakePixelHeight);
        // Set only on success, so a failed Load leaves the earlier face and its path in place.
        path = candidate;
        return face;
    }
    return nullptr;
}

bool FontAtlas::Load(const std::vector<std::filesystem::path>& candidates) {
    auto face = ReadFace(candidates, _path);
    if (!face) {
        Log::Warning("no font found (looked for {} files); texts will not be drawn", candidates.size());
        return false;
    }
    _face = std::move(face);
    _scale = _face->Scale;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&_face->Info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * _scale;
    // descent is negative below the baseline, so subtracting it adds. With ascent 1800, descent
    // -600 and lineGap 120 the scale is 40 / 2400 = 1/60, which gives an ascent of 30 and a line
    // height of 42 bake pixels.
    _lineHeight = static_cast<float>(ascent - descent + lineGap) * _scale;
    Reset();
    return true;
}

bool FontAtlas::LoadIcons(const std::vector<std::filesystem::path>& candidates) {
    auto face = ReadFace(candidates, _iconPath);
    if (!face) {
        Log::Warning("no icon font found (looked for {} files); icons are drawn as their fallback shapes", candidates.size());
        return false;
    }
    _icons = std::move(face);
    // Codepoints of the icon range may already be cached from the text font; they have to be baked
    // again from the icon font.
    Reset();
    return true;
}

void FontAtlas::Reset() {
    _glyphs.clear();
    std::fill(_pixels.begin(), _pixels.end(), uint8_t{0});
    _shelfCursor = {0, 0};
    _shelfHeight = 0;
    // Counts on and never restarts, so a texture copy cannot mistake the cleared atlas for one it
    // has already seen.
    ++_revision;
}

// The reference points into _glyphs and lasts until the next Reset, which a later call may trigger
// when it has to bake. Adding glyphs alone does not move it.
const FontAtlas::Glyph& FontAtlas::GetGlyph(uint32_t codepoint) {
    static const Glyph kNone;
    if (!_face) return kNone;
    auto found = _glyphs.find(codepoint);
    if (found != _glyphs.end()) return found->second;
    if (IsIconCodepoint(codepoint) && _icons) {
        if (stbtt_FindGlyphIndex(&_icons->Info, static_cast<int>(codepoint)) == 0) return kNone;
        // Bake finishes before emplace inserts, so a Reset inside it clears the old entries and
        // not the new one.
        return _glyphs.emplace(codepoint, Bake(*_icons, codepoint)).first->second;
    }
    // The test against '?' ends the recursion when the font lacks even that glyph. Icon codepoints
    // also come here while no icon font is loaded.
    if (codepoint != '?' && stbtt_FindGlyphIndex(&_face->Info, static_cast<int>(codepoint)) == 0) return GetGlyph('?');
    return _glyphs.emplace(codepoint, Bake(*_face, codepoint)).first->second;
}

FontAtlas::Glyph FontAtlas::Bake(const Face& face, uint32_t codepoint) {
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.Info, static_cast<int>(codepoint), &advance, &bearing);
    glyph.Advance = static_cast<float>(advance) * face.Scale;
    int width = 0, height = 0, xoff = 0, yoff = 0;
    // One pixel of distance is worth 128 / 5 = 25.6: two pixels inside the edge give about 179,
    // and five pixels outside, where the padding ends, give 0.
    unsigned char* field = stbtt_GetCodepointSDF(&face.Info, face.Scale, static_cast<int>(codepoint), kPadding,
                                                 static_cast<unsigned char>(kEdgeValue), kDistanceScale, &width, &height, &xoff, &yoff);
    // No field means no outline, as for a space: the glyph stays Empty but keeps its Advance.
    if (!field) return glyph;
    glm::ivec2 corner;
    if (!Place(width, height, corner)) {
        // The atlas is full: start it afresh; glyphs in use are baked again as they are asked for.
        Reset();
        // With the atlas just emptied, this fails only for a bitmap larger than the atlas itself.
        if (!Place(width, height, corner)) {
            stbtt_FreeSDF(field, nullptr);
            return glyph;
        }
    }
    for (int row = 0; row < height; ++row) {
        // The field is packed at width bytes per row while atlas rows are kAtlasSize apart, hence
        // the copy row by row.
        std::copy_n(field + row * width, width, _pixels.begin() + (corner.y + row) * kAtlasSize + corner.x);
    }
    stbtt_FreeSDF(field, nullptr);
    ++_revision;
    glyph.AtlasMin = corner;
    glyph.AtlasMax = corner + glm::ivec2(width, height);
    glyph.Offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
    glyph.Empty = false;
    return glyph;
}

bool FontAtlas::Place(int width, int height, glm::ivec2& corner) {
    if (width > kAtlasSize || height > kAtlasSize) return false;
    // Glyphs fill shelves from left to right. With the cursor at x = 1000, a glyph 30 pixels wide
    // would end at 1030, past 1024, so a new shelf opens below the tallest glyph of the current
    // one, with one blank pixel between.
    if (_shelfCursor.x + width > kAtlasSize) {
        _shelfCursor = {0, _shelfCursor.y + _shelfHeight + 1};
        _shelfHeight = 0;
    }
    if (_shelfCursor.y + height > kAtlasSize) return false;
    corner = _shelfCursor;
    _shelfCursor.x += width + 1;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right) const {
    // Kerning is looked up in the text font alone, so a pair with an icon in it gets none.
    if (!_face || IsIconCodepoint(left) || IsIconCodepoint(right)) return 0.0f;
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_face->Info, static_cast<int>(left), static_cast<int>(right))) * _scale;
}

}  // namespace engine
