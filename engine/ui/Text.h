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
};

}  // namespace engine
