#pragma once

#include "engine/haptics/HapticPreset.h"

#include <string_view>

namespace engine {

// Where haptic patterns go: a rumble device, or a recorder.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;

    virtual std::string_view Name() const = 0;
    // Starts a pattern, replacing whatever pattern still runs.
    virtual void Play(HapticPreset preset, const HapticPattern& pattern) = 0;
    // Once per frame with the real seconds that passed, for patterns of several pulses.
    virtual void Update(double realSeconds) = 0;
    virtual void Stop() = 0;
};

}  // namespace engine
