#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the UI layer hands the renderer each frame: quads and texts in window pixels (origin at the
// top left, y down), already laid out, in drawing order (canvases by sort order, then hierarchy).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };

struct UiQuad {
    glm::vec2 min{0.0f};  // top-left corner, pixels
    glm::vec2 max{0.0f};  // bottom-right corner, pixels
    glm::vec4 colour{1.0f};  // alpha already multiplied by the canvas groups above
    std::string sprite;  // empty: a plain coloured quad; else a sprite key ("Circle", "Icons/Chest", ...)
    std::string shape;  // the built-in shape the key stands for; empty: a plain quad
    uint32_t icon = 0;  // the icon-font glyph the key stands for (drawn instead of the shape when there is one)
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    float rotationDegrees = 0.0f;  // about the quad's centre
};

struct UiText {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    std::string text;  // UTF-8
    float fontSize = 32.0f;  // pixels
    glm::vec4 colour{1.0f};
    TextAlign align = TextAlign::Center;
    // A rim around the glyphs so the text reads over any background; alpha 0 draws none.
    glm::vec4 outlineColour{0.0f};
    float outlineWidth = 0.0f;  // of the font size: 0.08 is a rim 8% of the text's height
    glm::vec2 shadowOffset{0.0f};  // of the font size, y down: a copy in the outline colour drawn behind
};

struct UiDrawItem {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    UiQuad quad;
    UiText text;
};

struct UiDrawList {
    std::vector<UiDrawItem> items;
    void Clear() { items.clear(); }
    // Filled in place: g++ 12 at -O3 wrongly warns that a braced temporary's strings may be uninitialised.
    void AddQuad(const UiQuad& quad) {
        UiDrawItem& item = items.emplace_back();
        item.kind = UiDrawItem::Kind::Quad;
        item.quad = quad;
    }
    void AddText(const UiText& text) {
        UiDrawItem& item = items.emplace_back();
        item.kind = UiDrawItem::Kind::Text;
        item.text = text;
    }
};

}  // namespace engine
