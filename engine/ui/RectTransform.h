#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

namespace engine {

// The rectangle of a user-interface element, relative to its parent's rectangle (the nearest
// RectTransform up the hierarchy, or the canvas). Anchors are fractions of the parent's rect; the
// element's rect spans the anchors plus SizeDelta, and AnchoredPosition is the pivot's offset from
// the anchors' reference point, in canvas units with y up. The entity's Transform adds its local scale
// and its rotation about Z, about the pivot, to the element and everything below it; its position
// plays no part. An element without a RectTransform fills its parent.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 AnchoredPosition{0.0f};
    glm::vec2 SizeDelta{100.0f};

    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        AnchorMin = min;
        AnchorMax = max;
    }
    // Fills the parent: anchors at its corners, no size delta, centred.
    void Stretch();

    // The rect in the parent's space for a parent rect, and where the pivot falls in it.
    UiRect ComputeRect(const UiRect& parent) const;
    glm::vec2 PivotPoint(const UiRect& parent) const;

    // From the last layout (empty before the first).
    bool HasLayout() const { return _hasLayout; }
    const UiBox& Box() const { return _box; }
    // Canvas units, in the parent's space, before this element's own scale.
    UiRect LocalRect() const { return _box.rect; }
    glm::vec2 Size() const { return _box.rect.Size(); }
    UiRect WindowRect() const { return _box.WindowBounds(); }
    glm::vec2 PivotInWindow() const;
    // The AnchoredPosition that puts the pivot on this pixel, by the last layout (an element made this
    // frame has none yet: lay out first, UiSystem::Layout). Tween AnchoredPosition to it to fly there.
    glm::vec2 AnchoredPositionFor(const glm::vec2& pixel) const;
    // Moves AnchoredPosition so that the pivot lands on this pixel (by the last layout).
    void SetPivotInWindow(const glm::vec2& pixel);

    // Called by the layout.
    void SetLayout(const UiBox& box, const glm::mat3& parentToCanvas);

private:
    UiBox _box;
    glm::mat3 _parentToCanvas{1.0f};
    bool _hasLayout = false;
};

}  // namespace engine
