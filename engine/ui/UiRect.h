/*
 * Gives the size, centre and point test of a rectangle, computed from its corners and assuming min
 * does not exceed max.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle by its two corners.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(const glm::vec2& point) const {
        // Edges count as inside, so two rects that share an edge both contain a point on it.
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
