#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace game {

// Where an element sits in its parent, in the terms of a RectTransform: anchors as fractions of the
// parent, the pivot, the offset from the anchors and the size beyond the anchors (canvas units).
struct UiPlacement {
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 Position{0.0f};
    glm::vec2 Size{100.0f};

    // Fills the parent, inset by `inset` on every side.
    static UiPlacement Fill(float inset = 0.0f) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, glm::vec2(-2.0f * inset)}; }
    // A fixed size at a point given as a fraction of the parent, offset by `offset`.
    static UiPlacement At(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& offset = glm::vec2(0.0f)) {
        return {anchor, anchor, {0.5f, 0.5f}, offset, size};
    }
    // A band across the parent's width, `height` tall, its top `fromTop` below the parent's top.
    static UiPlacement TopBand(float fromTop, float height, float sideInset = 0.0f) {
        return {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -fromTop}, {-2.0f * sideInset, height}};
    }
    // A band across the parent's width, `height` tall, its bottom `fromBottom` above the parent's bottom.
    static UiPlacement BottomBand(float fromBottom, float height, float sideInset = 0.0f) {
        return {{0, 0}, {1, 0}, {0.5f, 0.0f}, {0, fromBottom}, {-2.0f * sideInset, height}};
    }

    // A fixed size centred on the parent's top edge, its top `fromTop` below it, moved `x` sideways.
    static UiPlacement TopCentre(float fromTop, const glm::vec2& size, float x = 0.0f) {
        return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -fromTop}, size};
    }
    // A fixed size centred on the parent's bottom edge, its bottom `fromBottom` above it, moved `x` sideways.
    static UiPlacement BottomCentre(float fromBottom, const glm::vec2& size, float x = 0.0f) {
        return {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {x, fromBottom}, size};
    }

    void ApplyTo(engine::RectTransform& rect) const;
};

}  // namespace game
