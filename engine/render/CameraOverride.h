#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace engine {

// Lets a camera controller drive the active camera without moving its entity: each value that is
// set replaces the camera's own; the shake offsets are added on top, in the camera's local frame.
struct CameraOverride {
    std::optional<glm::vec3> Position;
    std::optional<glm::quat> Rotation;
    std::optional<float> FieldOfView;  // degrees
    std::optional<float> OrthographicSize;
    std::optional<bool> Orthographic;
    glm::vec3 ShakePosition{0.0f};  // world units along the camera's right, up, forward
    glm::vec3 ShakeRotationDegrees{0.0f};  // pitch, yaw, roll
};

}  // namespace engine
