#pragma once

#include "engine/core/Component.h"
#include "game/core/camera/CameraNoise.h"
#include "game/core/camera/CameraState.h"

#include <cstdint>
#include <optional>

namespace engine {
class Entity;
}

namespace game {

// One way of looking at the game: a pose, a lens and a shake, competing by priority for the main
// camera (the camera brain picks the highest and blends between them).
//
// With a follow target it sits at the target plus FollowOffset (in world axes), else at its own
// entity's position; with a look-at target it aims at that target plus LookAtOffset, else it keeps
// its entity's rotation. FollowDamping smooths the follow: the camera closes about two thirds of
// the gap in that many seconds (0 sticks to the target).
class VirtualCamera : public engine::Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float OrthographicSize = 5.0f;
    glm::vec3 FollowOffset{0.0f, 8.0f, -8.0f};
    glm::vec3 LookAtOffset{0.0f};
    float FollowDamping = 0.0f;  // seconds
    NoiseProfile Noise;
    // How strongly the noise shakes the camera; 0 holds it still.
    float NoiseAmplitude = 0.0f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    int Priority() const { return _priority; }
    void SetPriority(int priority);
    // Rises with every SetPriority in the run: among equal priorities the latest given wins.
    uint64_t PriorityStamp() const { return _priorityStamp; }

    void SetFollow(engine::Entity* target);
    void SetLookAt(engine::Entity* target);
    engine::Entity* Follow() const { return _follow.Get(); }
    engine::Entity* LookAt() const { return _lookAt.Get(); }

    // Moves the camera on by a frame of scaled seconds: follows, aims and shakes.
    void UpdateState(float seconds);
    // As of the last update (the pose of its entity before the first).
    const CameraState& State() const { return _state; }
    const CameraShake& Shake() const { return _shake; }

private:
    CameraState ComputeState(float seconds);

    int _priority = 0;
    uint64_t _priorityStamp = 0;
    engine::Ref<engine::Entity> _follow;
    engine::Ref<engine::Entity> _lookAt;
    std::optional<glm::vec3> _smoothedPosition;
    CameraNoise _noise;
    double _noiseTime = 0.0;
    CameraState _state;
    CameraShake _shake;
};

}  // namespace game
