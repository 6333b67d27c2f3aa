/*
 * Converts between an element's local space, its canvas and window pixels, and derives from that
 * the hit test, screen bounds, drawn size and angle. Points go from local to canvas through
 * toCanvas, then to the window by scaling and flipping y; the hit test runs the same path
 * backwards.
 */
#include "engine/ui/UiBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec2 UiBox::CanvasToWindow(const glm::vec2& canvasPoint) const {
    // With 2 pixels per unit on a screen 1000 high, canvas point (10, 100) lands on pixel (20,
    // 800).
    return {canvasPoint.x * pixelsPerUnit, screenHeight - canvasPoint.y * pixelsPerUnit};
}

glm::vec2 UiBox::WindowToCanvas(const glm::vec2& pixel) const {
    return {pixel.x / pixelsPerUnit, (screenHeight - pixel.y) / pixelsPerUnit};
}

glm::vec2 UiBox::LocalToWindow(const glm::vec2& local) const {
    return CanvasToWindow(glm::vec2(toCanvas * glm::vec3(local, 1.0f)));
}

bool UiBox::ContainsWindowPoint(const glm::vec2& pixel) const {
    // An element scaled to nothing has no inside.
    if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return false;
    // Testing in local space keeps the hit area exact for a turned element, where WindowBounds
    // would also take in the empty corners.
    const glm::vec2 local(glm::inverse(toCanvas) * glm::vec3(WindowToCanvas(pixel), 1.0f));
    return rect.Contains(local);
}

UiRect UiBox::WindowBounds() const {
    // All four corners are needed, because a turn can make any of them the outermost.
    const glm::vec2 corners[] = {LocalToWindow(rect.min), LocalToWindow({rect.max.x, rect.min.y}),
                                 LocalToWindow(rect.max), LocalToWindow({rect.min.x, rect.max.y})};
    UiRect bounds{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

glm::vec2 UiBox::WindowSize() const {
    const glm::vec2 size = rect.Size();
    // A column's length is the scale along that local axis with the turn left out, so the size
    // stays that of the unturned rect.
    const float width = glm::length(glm::vec2(toCanvas[0])) * size.x;
    const float height = glm::length(glm::vec2(toCanvas[1])) * size.y;
    return glm::vec2(width, height) * pixelsPerUnit;
}

float UiBox::RotationDegrees() const { return glm::degrees(std::atan2(toCanvas[0][1], toCanvas[0][0])); }

float UiBox::VerticalPixelsPerUnit() const { return glm::length(glm::vec2(toCanvas[1])) * pixelsPerUnit; }

}  // namespace engine
