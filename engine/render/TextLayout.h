#pragma once

#include "engine/render/FontAtlas.h"
#include "engine/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct GlyphQuad {
    glm::vec2 Min{0.0f};  // pixels
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f};  // atlas, 0..1
    glm::vec2 UvMax{0.0f};
};

// Places a text's glyphs in its rectangle: lines break at '\n' and, where a line would be wider
// than the rectangle, between words; each line is aligned as asked and the block is centred
// vertically.
class TextLayout {
public:
    // Invalid bytes come out as U+FFFD.
    static std::vector<uint32_t> DecodeUtf8(std::string_view text);
    static void Layout(FontAtlas& font, const UiText& text, std::vector<GlyphQuad>& quads);
    // Width in pixels of one line at the given size.
    static float LineWidth(FontAtlas& font, const std::vector<uint32_t>& line, float fontSize);

private:
    static std::vector<std::vector<uint32_t>> BreakLines(FontAtlas& font, const std::vector<uint32_t>& text,
                                                         float fontSize, float maxWidth);
};

}  // namespace engine
