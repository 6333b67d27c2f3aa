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
    void AddQuad(const UiQuad& quad) { items.push_back({UiDrawItem::Kind::Quad, quad, {}}); }
    void AddText(const UiText& text) { items.push_back({UiDrawItem::Kind::Text, {}, text}); }
};

}  // namespace engine
