#include "game/core/camera/CameraState.h"

namespace game {

CameraState CameraState::Blend(const CameraState& from, const CameraState& to, float weight) {
    CameraState state;
    state.Position = glm::mix(from.Position, to.Position, weight);
    state.Rotation = glm::normalize(glm::slerp(from.Rotation, to.Rotation, weight));
    state.FieldOfView = glm::mix(from.FieldOfView, to.FieldOfView, weight);
    state.OrthographicSize = glm::mix(from.OrthographicSize, to.OrthographicSize, weight);
    return state;
}

CameraShake CameraShake::Blend(const CameraShake& from, const CameraShake& to, float weight) {
    return {glm::mix(from.Position, to.Position, weight), glm::mix(from.RotationDegrees, to.RotationDegrees, weight)};
}

}  // namespace game
