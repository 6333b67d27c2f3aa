#pragma once

#include "game/core/camera/CameraState.h"

#include <array>
#include <cstdint>

namespace game {

// The shape of a camera's shake at amplitude 1: how far and how fast it wobbles.
struct NoiseProfile {
    float Frequency = 8.0f;  // wobbles per second
    glm::vec3 PositionAmplitude{0.04f, 0.04f, 0.0f};  // world units
    glm::vec3 RotationAmplitudeDegrees{0.35f, 0.35f, 0.15f};
};

// Smooth, repeatable wobble on six axes: each axis sums two sine waves of unrelated frequencies
// with phases drawn from the seed, so two cameras (or two runs with one seed) shake alike only
// when they should.
class CameraNoise {
public:
    explicit CameraNoise(uint64_t seed = 1);

    // The wobble at this many seconds of noise time, scaled by amplitude.
    CameraShake Sample(const NoiseProfile& profile, double seconds, float amplitude) const;

private:
    std::array<float, 12> _phases{};
};

}  // namespace game
