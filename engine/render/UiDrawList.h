#pragma once

#include <glm/glm.hpp>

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
    std::string sprite;  // empty: a plain coloured quad; else a sprite key ("Circle", "RoundedRect", ...)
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
