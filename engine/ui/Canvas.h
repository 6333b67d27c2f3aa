#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class CanvasScaleMode {
    ConstantPixelSize,  // one canvas unit is ScaleFactor pixels
    ScaleWithScreenSize,  // the reference resolution is fitted to the screen (see MatchWidthOrHeight)
};

// The root of a user interface drawn over the game: its elements are laid out in canvas units, in
// a canvas that covers the whole screen, with y up from the bottom-left corner. Canvases draw and
// take presses by sort order (higher on top). A canvas inside another only hides its subtree
// while disabled; sorting and scaling come from the outermost canvas. A canvas takes presses only
// through an enabled UiRaycaster on its entity.
class Canvas : public Component {
public:
    int SortOrder = 0;
    CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    // 0 fits the reference width to the screen, 1 the height; between, a blend of both (in log space,
    // so that halfway gives the geometric mean of the two scales).
    float MatchWidthOrHeight = 0.0f;
    float ScaleFactor = 1.0f;

    // Pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(const glm::vec2& screenPixels) const;
    // The canvas's size in canvas units and pixels per unit, from the last layout.
    glm::vec2 Size() const { return _size; }
    float CurrentScaleFactor() const { return _currentScale; }

    // Called by the layout.
    void SetLayout(const glm::vec2& size, float scale) {
        _size = size;
        _currentScale = scale;
    }

private:
    glm::vec2 _size{0.0f};
    float _currentScale = 1.0f;
};

}  // namespace engine
