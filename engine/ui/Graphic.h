#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBox.h"

#include <glm/glm.hpp>

namespace engine {

class Button;

// Something drawn on a canvas: an image or a text. It fills its entity's RectTransform (or, without
// one, its parent's rect). A raycast target catches presses over it, so they do not reach what is
// below it nor the game.
class Graphic : public Component {
public:
    glm::vec4 Colour{1.0f};
    bool RaycastTarget = true;

    // The button whose pressed and disabled tints apply to this graphic, if any.
    Button* TintSource() const;
    void SetTintSource(Button* button);

    // From the last layout: where it was placed and how it was shown.
    bool HasLayout() const { return _hasLayout; }
    const UiBox& Box() const { return _box; }
    UiRect WindowRect() const { return _box.WindowBounds(); }
    // Its colour's alpha times the canvas groups above it.
    float EffectiveAlpha() const { return _effectiveAlpha; }

    // Called by the layout.
    void SetLayout(const UiBox& box, float groupAlpha);

private:
    Ref<Button> _tintSource;
    UiBox _box;
    float _effectiveAlpha = 1.0f;
    bool _hasLayout = false;
};

}  // namespace engine
