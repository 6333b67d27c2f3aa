/*
 * Plays a pattern against its own millisecond clock: Start sorts a copy and resets the clock,
 * Update advances it and passes due pulses to the callback.
 */
#include "engine/haptics/HapticTimeline.h"

#include <algorithm>

namespace engine {

void HapticTimeline::Start(const HapticPattern& pattern, const Rumble& rumble) {
    _pending = pattern;
    std::stable_sort(_pending.begin(), _pending.end(),
                     [](const HapticPulse& a, const HapticPulse& b) { return a.StartMs > b.StartMs; });
    _elapsedMs = 0.0;
    Update(0.0, rumble);
}

void HapticTimeline::Update(double realSeconds, const Rumble& rumble) {
    if (_pending.empty()) return;
    if (realSeconds > 0.0) _elapsedMs += realSeconds * 1000.0;
    while (!_pending.empty() && _pending.back().StartMs <= _elapsedMs) {
        // Copied and popped before the callback, which may therefore clear or restart the
        // timeline.
        const HapticPulse pulse = _pending.back();
        _pending.pop_back();
        rumble(pulse);
    }
}

}  // namespace engine
