/*
 * Turns anchors, pivot and size delta into a rect in the parent's space, and works back from a
 * window pixel to the anchored position that would put the pivot there. The forward half needs
 * only a parent rect; the pixel half relies on the box and parent map stored by SetLayout and
 * changes nothing before the first layout.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void RectTransform::Stretch() {
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    Pivot = glm::vec2(0.5f);
    AnchoredPosition = glm::vec2(0.0f);
    SizeDelta = glm::vec2(0.0f);
}

glm::vec2 RectTransform::PivotPoint(const UiRect& parent) const {
    const glm::vec2 anchorLow = parent.min + AnchorMin * parent.Size();
    const glm::vec2 anchorHigh = parent.min + AnchorMax * parent.Size();
    return anchorLow + (anchorHigh - anchorLow) * Pivot + AnchoredPosition;
}

// With a parent 200 wide, anchors and pivot at 0.5 and a size delta of 100, the pivot falls at 100
// and the rect spans 50 to 150.
UiRect RectTransform::ComputeRect(const UiRect& parent) const {
    const glm::vec2 size = (AnchorMax - AnchorMin) * parent.Size() + SizeDelta;
    const glm::vec2 min = PivotPoint(parent) - size * Pivot;
    return UiRect{min, min + size};
}

glm::vec2 RectTransform::PivotInWindow() const {
    const UiRect& rect = _box.rect;
    return _box.LocalToWindow(rect.min + rect.Size() * Pivot);
}

glm::vec2 RectTransform::AnchoredPositionFor(const glm::vec2& pixel) const {
    if (!_hasLayout) return AnchoredPosition;
    const glm::vec2 from = _box.WindowToCanvas(PivotInWindow());
    const glm::vec2 to = _box.WindowToCanvas(pixel);
    // The anchored position lives in the parent's space: undo the scales and turns above.
    const glm::mat2 parentLinear(_parentToCanvas);
    // A parent scaled to nothing has no inverse, so the position is left as it is.
    if (std::abs(glm::determinant(parentLinear)) < 1e-12f) return AnchoredPosition;
    return AnchoredPosition + glm::inverse(parentLinear) * (to - from);
}

void RectTransform::SetPivotInWindow(const glm::vec2& pixel) {
    if (!_hasLayout) return;
    // Both the shift and the new AnchoredPosition are measured from the old _box, so _box must
    // change last.
    const glm::vec2 shiftInCanvas = _box.WindowToCanvas(pixel) - _box.WindowToCanvas(PivotInWindow());
    AnchoredPosition = AnchoredPositionFor(pixel);
    // Keep the placement current until the next layout, so reads in between see the move.
    glm::mat3 shift(1.0f);
    shift[2] = glm::vec3(shiftInCanvas, 1.0f);
    // Multiplying from the left moves the element along the canvas axes, whatever its own turn or
    // scale.
    _box.toCanvas = shift * _box.toCanvas;
}

void RectTransform::SetLayout(const UiBox& box, const glm::mat3& parentToCanvas) {
    _box = box;
    _parentToCanvas = parentToCanvas;
    _hasLayout = true;
}

}  // namespace engine
