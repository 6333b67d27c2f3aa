/*
 * Mixes two camera poses, or two camera shakes, into one by a weight, field by field.
 */
#include "game/core/camera/CameraState.h"

#include <cmath>

namespace game {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float weight) {
    CameraState state;
    state.Position = glm::mix(from.Position, to.Position, weight);
    state.Rotation = glm::normalize(glm::slerp(from.Rotation, to.Rotation, weight));
    state.FieldOfView = glm::mix(from.FieldOfView, to.FieldOfView, weight);
    state.OrthographicSize = glm::mix(from.OrthographicSize, to.OrthographicSize, weight);
    // When only one side has a Focus, the result has none and keeps the interpolated rotation.
    if (from.Focus && to.Focus) {
        state.Focus = glm::mix(*from.Focus, *to.Focus, weight);
        const glm::vec3 forward = *state.Focus - state.Position;
        // A focus almost on the camera, or almost straight above or below it, gives no usable
        // direction or up axis, so the interpolated rotation stands.
        if (glm::length(forward) > 1e-3f && std::abs(glm::normalize(forward).y) < 0.999f) {
            state.Rotation = glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0));
        }
    }
    return state;
}

CameraShake CameraShake::Blend(const CameraShake& from, const CameraShake& to, float weight) {
    return {glm::mix(from.Position, to.Position, weight), glm::mix(from.RotationDegrees, to.RotationDegrees, weight)};
}

}  // namespace game
