#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class ProjectionMode { Perspective, Orthographic };

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};  // unit length
};

// The lens and pose one frame is drawn from. The camera looks along its +Z (forward) with +Y up
// and +X to the right of the screen. Screen points are in pixels from the top-left corner.
struct CameraView {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    ProjectionMode Projection = ProjectionMode::Perspective;
    float FieldOfView = 60.0f;  // vertical, degrees
    float OrthographicSize = 5.0f;  // half the view's height, world units
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    float Aspect = 9.0f / 16.0f;  // width over height

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    glm::vec3 Forward() const { return Rotation * glm::vec3(0, 0, 1); }

    // x, y in pixels and z the distance in front of the camera along its forward axis (negative
    // behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    Ray ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;
};

}  // namespace engine
