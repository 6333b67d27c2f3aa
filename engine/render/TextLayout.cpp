/*
 * Turns UTF-8 text into textured glyph quads. Layout decodes the bytes to codepoints, breaks them
 * into lines for the box's width, then walks each line with a pen that moves by advance and
 * kerning. Measures from the atlas are in baked pixels, so they are scaled by font size over bake
 * height before they meet the box's units.
 */
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Gives at least one part, even for empty text. Two separators in a row leave an empty part
// between them, which is how blank lines survive.
std::vector<std::vector<uint32_t>> SplitOn(const std::vector<uint32_t>& text, uint32_t separator) {
    std::vector<std::vector<uint32_t>> parts(1);
    for (uint32_t c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back().push_back(c);
    }
    return parts;
}

}  // namespace

std::vector<uint32_t> TextLayout::DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> codepoints;
    codepoints.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            codepoints.push_back(kReplacement);
            ++i;
            continue;
        }
        // Masks off the length bits of the lead byte: for C3 A9 the mask is 0x1F, which leaves 3,
        // and the loop makes 0xE9 from it.
        uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            value = (value << 6) | (next & 0x3F);
        }
        // Catches values that a shorter sequence could hold, such as C0 80 for 0.
        const bool overlong = (length == 2 && value < 0x80) || (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
        if (!valid || overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            codepoints.push_back(kReplacement);
            // Only one byte is skipped, so a character after a broken lead is kept: C3 41 gives
            // the replacement and then A.
            ++i;
            continue;
        }
        codepoints.push_back(value);
        i += static_cast<size_t>(length);
    }
    return codepoints;
}

float TextLayout::LineWidth(FontAtlas& font, const std::vector<uint32_t>& line, float fontSize) {
    const float scale = fontSize / FontAtlas::kBakePixelHeight;
    float width = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        width += font.GetGlyph(line[i]).Advance;
        if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1]);
    }
    return width * scale;
}

std::vector<std::vector<uint32_t>> TextLayout::BreakLines(FontAtlas& font, const std::vector<uint32_t>& text,
                                                         float fontSize, float maxWidth) {
    std::vector<std::vector<uint32_t>> lines;
    for (const auto& paragraph : SplitOn(text, '\n')) {
        std::vector<uint32_t> line;
        for (const auto& word : SplitOn(paragraph, ' ')) {
            std::vector<uint32_t> candidate = line;
            if (!candidate.empty()) candidate.push_back(' ');
            candidate.insert(candidate.end(), word.begin(), word.end());
            // A word too wide for the box gets a line of its own and is not split. If ten equally
            // wide characters fit, "hello big world" breaks after "big", and the space at the
            // break is dropped.
            if (!line.empty() && LineWidth(font, candidate, fontSize) > maxWidth) {
                lines.push_back(std::move(line));
                line = word;
            } else {
                line = std::move(candidate);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void TextLayout::Layout(FontAtlas& font, const UiText& text, std::vector<GlyphQuad>& quads) {
    // The size test is a negated comparison so that NaN is refused too.
    if (!font.Loaded() || text.text.empty() || !(text.fontSize > 0.0f)) return;
    const float scale = text.fontSize / FontAtlas::kBakePixelHeight;
    const float lineHeight = font.LineHeight() * scale;
    const auto lines = BreakLines(font, DecodeUtf8(text.text), text.fontSize, text.max.x - text.min.x);
    // Centres the block on the box: two lines of 20 in a box from 0 to 100 start at 30. Lines
    // beyond the box's height stick out equally above and below.
    const float top = 0.5f * (text.min.y + text.max.y) - 0.5f * lineHeight * static_cast<float>(lines.size());
    for (size_t row = 0; row < lines.size(); ++row) {
        const auto& line = lines[row];
        const float width = LineWidth(font, line, text.fontSize);
        float pen = text.align == TextAlign::Left    ? text.min.x
                    : text.align == TextAlign::Right ? text.max.x - width
                                                     : 0.5f * (text.min.x + text.max.x - width);
        const float baseline = top + font.Ascent() * scale + lineHeight * static_cast<float>(row);
        for (size_t i = 0; i < line.size(); ++i) {
            const FontAtlas::Glyph glyph = font.GetGlyph(line[i]);
            if (!glyph.Empty) {
                GlyphQuad quad;
                quad.Min = glm::vec2(pen, baseline) + glyph.Offset * scale;
                quad.Max = quad.Min + (glyph.AtlasMax - glyph.AtlasMin) * scale;
                quad.UvMin = glyph.AtlasMin / static_cast<float>(FontAtlas::kAtlasSize);
                quad.UvMax = glyph.AtlasMax / static_cast<float>(FontAtlas::kAtlasSize);
                quads.push_back(quad);
            }
            // Glyphs without a quad still move the pen. The steps match those in LineWidth, so a
            // right-aligned line ends at max.x.
            pen += glyph.Advance * scale;
            if (i + 1 < line.size()) pen += font.Kerning(line[i], line[i + 1]) * scale;
        }
    }
}

}  // namespace engine
