/*
 * Turns a pose and a lens into matrices and uses these to go between world and screen points.
 * WorldToScreenPoint maps a point to a pixel; ScreenPointToRay inverts the same ViewProjection to
 * get the line of points behind a pixel. Nothing is cached, so the fields may change between
 * calls.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

glm::mat4 CameraView::ViewMatrix() const {
    // OpenGL's eye space looks down -Z; flipping Z keeps +X on the right of the screen.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), Position) * glm::mat4_cast(glm::normalize(Rotation));
    // A point 5 units ahead is at z = 5 in the camera's space and at -5 after the flip, where
    // glm's default projections expect visible points.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    const float aspect = Aspect > 1e-6f ? Aspect : 1.0f;
    // These limits keep the matrix finite and invertible, which ScreenPointToRay needs: equal clip
    // distances, for one, would divide by zero.
    const float nearClip = std::max(NearClip, 1e-4f);
    const float farClip = std::max(FarClip, nearClip + 1e-3f);
    if (Projection == ProjectionMode::Orthographic) {
        const float halfHeight = std::max(OrthographicSize, 1e-4f);
        return glm::ortho(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearClip, farClip);
    }
    return glm::perspective(glm::radians(std::clamp(FieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const float depth = glm::dot(world - Position, Forward());
    // A point level with a perspective camera has w near 0, hence the floor. A negative w is kept,
    // so points behind the camera come out mirrored and the caller has to look at z.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // The y axis points up in clip space and down in pixels: ndc.y = 1 gives 0, ndc.y = -1 gives
    // screenSize.y.
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y, depth};
}

Ray CameraView::ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    const glm::vec2 ndc(screenPoint.x / size.x * 2.0f - 1.0f, 1.0f - screenPoint.y / size.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    // Depth -1 is the near plane and 1 the far plane. The ray starts on the near plane, not at
    // Position, so orthographic rays start side by side and run parallel.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

}  // namespace engine
