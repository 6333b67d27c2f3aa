/*
 * Checks the path from UTF-8 bytes to placed glyph quads. Decoding is tested alone with a table of
 * valid and broken sequences. Layout runs on a real font, and its quads are reduced to overall
 * bounds and a set of rows, so the tests depend on alignment and wrapping and not on exact glyph
 * shapes. The rest covers the atlas: missing glyphs, running out of room and having no font at
 * all.
 */
#include "engine/render/FontAtlas.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Utf8Case {
    std::string Name;
    std::string Bytes;
    std::vector<uint32_t> Codepoints;
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) { EXPECT_EQ(TextLayout::DecodeUtf8(GetParam().Bytes), GetParam().Codepoints); }

// Each byte that cannot be part of a valid sequence becomes its own U+FFFD. The truncated case
// keeps its 'a' and turns the two leftover bytes into two marks, while the surrogate, well formed
// in layout but not allowed in UTF-8, gives three.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "Hi!", {'H', 'i', '!'}},
                      Utf8Case{"TwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600}},
                      Utf8Case{"LoneContinuation", "a\x80z", {'a', 0xFFFD, 'z'}},
                      Utf8Case{"Truncated", "a\xE2\x82", {'a', 0xFFFD, 0xFFFD}},
                      Utf8Case{"Overlong", "\xC0\xAF", {0xFFFD, 0xFFFD}},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
                      Utf8Case{"BeyondUnicode", "\xF5\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}}),
    [](const auto& info) { return info.param.Name; });

// The default rectangle is 400 wide and 100 high with its vertical middle at y = 150, the value
// the alignment test expects.
UiText Text(std::string text, TextAlign align, glm::vec2 min = {100, 100}, glm::vec2 max = {500, 200}) {
    UiText item;
    item.text = std::move(text);
    item.align = align;
    item.min = min;
    item.max = max;
    item.fontSize = 40.0f;
    return item;
}

// Min and Max start inverted so the first quad replaces both; with no quads they stay that way and
// Rows is empty.
struct Extent {
    glm::vec2 Min{std::numeric_limits<float>::max()};
    glm::vec2 Max{-std::numeric_limits<float>::max()};
    std::set<float> Rows;
};

Extent Measure(const std::vector<GlyphQuad>& quads) {
    Extent extent;
    for (const GlyphQuad& quad : quads) {
        extent.Min = glm::min(extent.Min, quad.Min);
        extent.Max = glm::max(extent.Max, quad.Max);
        // Groups quads into lines by their bottom edge in bands of 20, half the font size. A
        // bottom at 165 gives 8 and one at 205 gives 10. Letters with descenders reach lower and
        // could land in a band of their own, so the texts whose rows are counted contain none.
        extent.Rows.insert(std::round(quad.Max.y / 20.0f));
    }
    return extent;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so the tests below can count on
        // a loaded font.
        if (!font.Load(FontAtlas::DefaultFontPaths())) GTEST_SKIP() << "no DejaVu font installed (fonts-dejavu-core)";
    }
    std::vector<GlyphQuad> Lay(const UiText& text) {
        std::vector<GlyphQuad> quads;
        TextLayout::Layout(font, text, quads);
        return quads;
    }
    FontAtlas font;
};

TEST_F(TextLayoutTest, LinesAlignInTheirRectangleAndCentreVertically) {
    const Extent left = Measure(Lay(Text("Level", TextAlign::Left)));
    const Extent centre = Measure(Lay(Text("Level", TextAlign::Center)));
    const Extent right = Measure(Lay(Text("Level", TextAlign::Right)));
    // The distance fields' padding (5 bake pixels) lies around every glyph.
    EXPECT_NEAR(left.Min.x, 100.0f, 10.0f);
    EXPECT_NEAR(right.Max.x, 500.0f, 10.0f);
    // Centred text leaves equal gaps on both sides of the box, whatever the width of the word.
    EXPECT_NEAR(centre.Min.x - 100.0f, 500.0f - centre.Max.x, 3.0f);
    EXPECT_NEAR(0.5f * (centre.Min.y + centre.Max.y), 150.0f, 8.0f);
    EXPECT_EQ(left.Rows.size(), 1u);
    // Five glyphs, none empty.
    EXPECT_EQ(Lay(Text("Level", TextAlign::Left)).size(), 5u);
    EXPECT_EQ(Lay(Text("a b", TextAlign::Left)).size(), 2u) << "spaces advance without a quad";
}

TEST_F(TextLayoutTest, LongTextWrapsBetweenWordsAndNewlinesBreak) {
    const Extent wide = Measure(Lay(Text("one two three four", TextAlign::Center, {0, 0}, {1000, 100})));
    const Extent narrow = Measure(Lay(Text("one two three four", TextAlign::Center, {0, 0}, {200, 100})));
    const Extent broken = Measure(Lay(Text("one\ntwo", TextAlign::Center, {0, 0}, {1000, 100})));
    EXPECT_EQ(wide.Rows.size(), 1u);
    EXPECT_GE(narrow.Rows.size(), 2u);
    // The extra 10 leaves room for the padding that surrounds the outermost glyphs.
    EXPECT_LE(narrow.Max.x - narrow.Min.x, 200.0f + 10.0f);
    EXPECT_EQ(broken.Rows.size(), 2u);
    // The two lines are centred as one block, so their common middle is the middle of the box at
    // 50.
    EXPECT_NEAR(0.5f * (broken.Min.y + broken.Max.y), 50.0f, 10.0f);
    const Extent word = Measure(Lay(Text("unbreakable", TextAlign::Left, {0, 0}, {20, 100})));
    EXPECT_EQ(word.Rows.size(), 1u) << "a single word wider than the box overflows instead of vanishing";
}

TEST_F(TextLayoutTest, MissingGlyphsShowAsQuestionMarksAndAFullAtlasStartsOver) {
    const auto unknown = Lay(Text("\xEE\x80\x80", TextAlign::Left));  // U+E000, private use
    const auto question = Lay(Text("?", TextAlign::Left));
    ASSERT_EQ(unknown.size(), 1u);
    // Equal texture coordinates show that the unknown character uses the very glyph of the
    // question mark.
    EXPECT_EQ(unknown[0].UvMin, question[0].UvMin);

    const uint64_t before = font.Revision();
    // These 1792 codepoints are more than the atlas can hold at once, so it has to start over on
    // the way. Each glyph must lie within the atlas both before and after that.
    for (uint32_t codepoint = 0x100; codepoint < 0x800; ++codepoint) {
        const FontAtlas::Glyph glyph = font.GetGlyph(codepoint);
        ASSERT_LE(glyph.AtlasMax.x, static_cast<float>(FontAtlas::kAtlasSize));
        ASSERT_LE(glyph.AtlasMax.y, static_cast<float>(FontAtlas::kAtlasSize));
    }
    // The revision tells holders of older glyph positions that the atlas has changed.
    EXPECT_GT(font.Revision(), before);
    EXPECT_FALSE(font.GetGlyph('A').Empty) << "glyphs are baked again after the atlas starts over";
}

TEST(FontAtlasTest, NoFontMeansNoTextAndNoCrash) {
    FontAtlas font;
    // One path does not exist and the other does not name a font, so both ways of failing are
    // tried in one call.
    EXPECT_FALSE(font.Load({"/nonexistent/font.ttf", "/etc/hostname"}));
    EXPECT_FALSE(font.Loaded());
    std::vector<GlyphQuad> quads;
    // Layout with an unloaded font must simply give no quads, so callers can draw text without
    // checking for a font first.
    TextLayout::Layout(font, Text("Hello", TextAlign::Left), quads);
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(font.GetGlyph('H').Empty);
}

}  // namespace
}  // namespace engine
