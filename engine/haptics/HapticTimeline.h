#pragma once

#include "engine/haptics/HapticPreset.h"

#include <functional>
#include <vector>

namespace engine {

// Hands out the pulses of the running pattern as their start times come: a device can rumble only
// one pulse at a time, so a pattern of several is played over several frames.
class HapticTimeline {
public:
    using Rumble = std::function<void(const HapticPulse&)>;

    // Replaces the running pattern; pulses due at once go out now.
    void Start(const HapticPattern& pattern, const Rumble& rumble);
    void Update(double realSeconds, const Rumble& rumble);
    void Clear() { _pending.clear(); }
    bool Idle() const { return _pending.empty(); }

private:
    // Latest first, so due pulses come off the back.
    std::vector<HapticPulse> _pending;
    double _elapsedMs = 0.0;
};

}  // namespace engine
