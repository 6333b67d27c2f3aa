/*
 * Computes camera shake as a pure function of profile, time and amplitude, with phases fixed at
 * construction, so equal inputs give equal shakes.
 */
#include "game/core/camera/CameraNoise.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// The second wave runs at an irrational multiple of the first, so the sum never repeats soon.
constexpr double kSecondWaveRatio = 2.2360679;
constexpr float kSecondWaveWeight = 0.5f;

}  // namespace

CameraNoise::CameraNoise(uint64_t seed) {
    engine::Random random(seed);
    for (float& phase : _phases) phase = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
}

CameraShake CameraNoise::Sample(const NoiseProfile& profile, double seconds, float amplitude) const {
    CameraShake shake;
    if (amplitude == 0.0f) return shake;
    const double angle = 2.0 * std::numbers::pi * profile.Frequency * seconds;
    auto wave = [&](int axis) {
        // Each axis owns two neighbouring phases: axis 0 uses 0 and 1, axis 5 uses 10 and 11. Axes
        // 0 to 2 are position, 3 to 5 rotation.
        const double first = std::sin(angle + _phases[2 * axis]);
        const double second = std::sin(angle * kSecondWaveRatio + _phases[2 * axis + 1]);
        // Dividing by 1.5, the largest possible sum, keeps the wave within -1 to 1, so the
        // profile's amplitudes are true limits.
        return static_cast<float>((first + kSecondWaveWeight * second) / (1.0 + kSecondWaveWeight));
    };
    for (int axis = 0; axis < 3; ++axis) {
        shake.Position[axis] = wave(axis) * profile.PositionAmplitude[axis] * amplitude;
        shake.RotationDegrees[axis] = wave(axis + 3) * profile.RotationAmplitudeDegrees[axis] * amplitude;
    }
    return shake;
}

}  // namespace game
