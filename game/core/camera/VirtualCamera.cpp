/*
 * Works out a virtual camera's pose, lens and shake in UpdateState and keeps them for State and
 * Shake to hand out. Enabling registers the camera with the world's CameraBrain, when there is
 * one, and disabling takes it out. ComputeState settles the position before the rotation, because
 * the aim starts from the smoothed position.
 */
#include "game/core/camera/VirtualCamera.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/core/camera/CameraBrain.h"

#include <cmath>
#include <string>

namespace game {

namespace {

// Shared by the cameras of the whole process. It is raised before it is handed out, so stamp 0 is
// left to cameras whose SetPriority was never called.
uint64_t gLastPriorityStamp = 0;

// FNV-1a: the same on every platform, unlike std::hash.
uint64_t HashName(const std::string& name) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

glm::quat Aim(const glm::vec3& from, const glm::vec3& to, const glm::quat& fallback) {
    glm::vec3 forward = to - from;
    if (glm::length(forward) < 1e-5f) return fallback;
    forward = glm::normalize(forward);
    // World up is nearly parallel to a view straight up or down and would leave the roll
    // undefined, so Z takes its place there.
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // quatLookAtLH turns +Z, the camera's forward axis, towards the direction.
    return glm::quatLookAtLH(forward, up);
}

}  // namespace

void VirtualCamera::OnCreated() {
    // Each camera shakes in its own way, the same in every run.
    _noise = CameraNoise(HashName(GetEntity().Name()));
    _state = ComputeState(0.0f);
}

void VirtualCamera::OnEnabled() {
    if (CameraBrain* brain = GetWorld().FindSystem<CameraBrain>()) brain->Register(*this);
}

void VirtualCamera::OnDisabled() {
    if (CameraBrain* brain = GetWorld().FindSystem<CameraBrain>()) brain->Unregister(*this);
}

void VirtualCamera::SetPriority(int priority) {
    _priority = priority;
    // Giving a camera the priority it already has still renews its stamp, which puts it ahead of
    // its equals.
    _priorityStamp = ++gLastPriorityStamp;
}

void VirtualCamera::SetFollow(engine::Entity* target) {
    _follow = target;
    // A new target is taken up at once rather than swept to.
    _smoothedPosition.reset();
}

void VirtualCamera::SetLookAt(engine::Entity* target) { _lookAt = target; }

void VirtualCamera::UpdateState(float seconds) {
    _noiseTime += seconds;
    _state = ComputeState(seconds);
    _shake = _noise.Sample(Noise, _noiseTime, NoiseAmplitude);
}

CameraState VirtualCamera::ComputeState(float seconds) {
    const engine::Transform& own = GetTransform();
    CameraState state;
    state.FieldOfView = FieldOfView;
    state.OrthographicSize = OrthographicSize;
    state.Position = own.Position();
    if (engine::Entity* follow = Follow()) {
        const glm::vec3 target = follow->GetTransform().Position() + FollowOffset;
        if (_smoothedPosition && FollowDamping > 0.0f) {
            // The exponential makes the follow independent of the frame rate. With a damping of
            // 0.5 and a still target, one step of 0.5 s leaves 37% of the gap, and so do two steps
            // of 0.25 s leaving 61% each.
            const float closed = 1.0f - std::exp(-seconds / FollowDamping);
            _smoothedPosition = glm::mix(*_smoothedPosition, target, closed);
        } else {
            _smoothedPosition = target;
        }
        state.Position = *_smoothedPosition;
    }
    state.Rotation = own.Rotation();
    if (engine::Entity* lookAt = LookAt()) {
        state.Focus = lookAt->GetTransform().Position() + LookAtOffset;
        state.Rotation = Aim(state.Position, *state.Focus, state.Rotation);
    }
    return state;
}

}  // namespace game
