#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// A font's glyphs as signed distance fields in one single-channel atlas, baked on first use so
// any script the font covers can be shown. Distance fields stay sharp at every text size.
// Atlas rows run top to bottom; 128 marks the glyph's edge, higher values are inside.
// An icon font may be loaded beside the text font: codepoints of the private use area
// (U+E000..U+F8FF) are taken from it, so icons share the atlas and the text path.
class FontAtlas {
public:
    struct Glyph {
        glm::vec2 AtlasMin{0.0f};  // atlas pixels
        glm::vec2 AtlasMax{0.0f};
        glm::vec2 Offset{0.0f};  // from the pen on the baseline to the bitmap's top-left, bake pixels
        float Advance = 0.0f;  // bake pixels
        bool Empty = true;  // nothing to draw (a space)
    };

    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakePixelHeight = 40.0f;
    static constexpr int kPadding = 5;
    static constexpr float kEdgeValue = 128.0f;
    static constexpr float kDistanceScale = 128.0f / kPadding;  // field units per bake pixel

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Tries the files in order and keeps the first that is a readable font.
    bool Load(const std::vector<std::filesystem::path>& candidates);
    bool Loaded() const;
    const std::filesystem::path& LoadedPath() const { return _path; }
    static std::vector<std::filesystem::path> DefaultFontPaths();
    // The icon font: the first readable file of the candidates.
    bool LoadIcons(const std::vector<std::filesystem::path>& candidates);
    bool IconsLoaded() const { return _icons != nullptr; }
    static std::vector<std::filesystem::path> DefaultIconFontPaths();
    static bool IsIconCodepoint(uint32_t codepoint) { return codepoint >= 0xE000 && codepoint <= 0xF8FF; }

    // A glyph missing from the font falls back to '?'; an icon missing from the icon font is empty.
    const Glyph& GetGlyph(uint32_t codepoint);
    float Kerning(uint32_t left, uint32_t right) const;  // bake pixels
    float Ascent() const { return _ascent; }  // bake pixels above the baseline
    float LineHeight() const { return _lineHeight; }  // bake pixels from baseline to baseline

    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    // Bumps whenever pixels change, so a texture copy knows when to refresh.
    uint64_t Revision() const { return _revision; }

private:
    struct Face;

    static std::unique_ptr<Face> ReadFace(const std::vector<std::filesystem::path>& candidates, std::filesystem::path& path);
    Glyph Bake(const Face& face, uint32_t codepoint);
    bool Place(int width, int height, glm::ivec2& corner);
    void Reset();

    std::unique_ptr<Face> _face;
    std::unique_ptr<Face> _icons;
    std::filesystem::path _iconPath;
    std::filesystem::path _path;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::vector<uint8_t> _pixels;
    uint64_t _revision = 1;
    glm::ivec2 _shelfCursor{0};
    int _shelfHeight = 0;
    float _scale = 0.0f;
    float _ascent = 0.0f;
    float _lineHeight = 0.0f;
};

}  // namespace engine
