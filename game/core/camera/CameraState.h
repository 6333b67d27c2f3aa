#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace game {

// Where a virtual camera puts the main camera and with what lens.
struct CameraState {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float FieldOfView = 60.0f;  // vertical, degrees
    float OrthographicSize = 5.0f;  // half the view's height, world units
    // The point the camera aims at, when it aims at a target.
    std::optional<glm::vec3> Focus;

    // weight 0 gives from, 1 gives to; rotations take the shortest way. When both aim at a point,
    // the blend aims at the blend of the two points instead, so what both show stays in view
    // (a turn of the rotations alone swings the view away from the hero half-way).
    static CameraState Blend(const CameraState& from, const CameraState& to, float weight);
};

// The shake a camera adds on top of its pose, in its own frame.
struct CameraShake {
    glm::vec3 Position{0.0f};  // world units along right, up, forward
    glm::vec3 RotationDegrees{0.0f};  // pitch, yaw, roll

    static CameraShake Blend(const CameraShake& from, const CameraShake& to, float weight);
};

}  // namespace game
