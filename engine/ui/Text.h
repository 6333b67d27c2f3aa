#pragma once

#include "engine/render/UiDrawList.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A line or block of text in its rect. Texts do not catch presses unless asked to.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    std::string Value;  // UTF-8
    float FontSize = 32.0f;  // canvas units
    TextAlign Align = TextAlign::Center;
    // Drawn around and behind the glyphs so the text reads over the scene; alpha 0 draws none.
    glm::vec4 OutlineColour{0.0f};
    float OutlineWidth = 0.0f;  // of the font size
    glm::vec2 ShadowOffset{0.0f};  // of the font size, y down
};

}  // namespace engine
