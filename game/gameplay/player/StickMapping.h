#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {

// How the on-screen stick's two axes become a push in the world's X-Y plane, so the weapon moves
// the way the finger drags on the screen: the stick's up is world +Y, and its right is whichever
// way along world X the camera shows as right. For a camera that looks along world -Z (its right
// is world -X) this is the push (-h, v, 0).
struct StickMapping {
    // World X per unit of the stick's right: +1 or -1.
    float HorizontalSign = -1.0f;

    // For the camera with this rotation (it looks along its +Z, its +X is the screen's right). A
    // camera whose right has no X part (looking along X) keeps the default.
    static StickMapping ForCamera(const glm::quat& cameraRotation) {
        const glm::vec3 right = cameraRotation * glm::vec3(1.0f, 0.0f, 0.0f);
        StickMapping mapping;
        if (std::abs(right.x) > 1e-3f) mapping.HorizontalSign = right.x > 0.0f ? 1.0f : -1.0f;
        return mapping;
    }

    glm::vec3 ToWorld(const glm::vec2& axes) const { return {HorizontalSign * axes.x, axes.y, 0.0f}; }
    // The stick's axes that give this push along world X and Y.
    glm::vec2 ToStick(const glm::vec2& worldPush) const { return {HorizontalSign * worldPush.x, worldPush.y}; }
};

}  // namespace game
