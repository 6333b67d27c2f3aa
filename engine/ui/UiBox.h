#pragma once

#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

namespace engine {

// Where the layout put one element: its rect in its own space (canvas units, y up) and the affine map
// from that space to its canvas, which carries the scales and rotations of the element and every
// element above it. Window pixels have y down from the top-left corner.
struct UiBox {
    UiRect rect;
    glm::mat3 toCanvas{1.0f};
    float pixelsPerUnit = 1.0f;
    float screenHeight = 0.0f;

    glm::vec2 CanvasToWindow(const glm::vec2& canvasPoint) const;
    glm::vec2 WindowToCanvas(const glm::vec2& pixel) const;
    glm::vec2 LocalToWindow(const glm::vec2& local) const;
    bool ContainsWindowPoint(const glm::vec2& pixel) const;
    // The rect's bounds on screen.
    UiRect WindowBounds() const;
    // The rect as drawn: centre and size in pixels, turned counter-clockwise on screen by the rotation.
    glm::vec2 WindowCenter() const { return LocalToWindow(rect.Center()); }
    glm::vec2 WindowSize() const;
    float RotationDegrees() const;
    // How much one local unit stretches vertically on screen, in pixels (for font sizes).
    float VerticalPixelsPerUnit() const;
};

}  // namespace engine
