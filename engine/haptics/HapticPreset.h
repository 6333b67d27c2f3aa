#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The preset patterns a game asks for; each maps to the device's own pattern of the same name
// where the platform has one, else to the rumble pulses below.
enum class HapticPreset {
    None,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

// One rumble pulse: strength 0..1, starting StartMs after the pattern starts, lasting DurationMs.
struct HapticPulse {
    float Strength = 0.5f;
    int StartMs = 0;
    int DurationMs = 20;
};

using HapticPattern = std::vector<HapticPulse>;

std::string_view ToString(HapticPreset preset);
// Reads a preset name as written by ToString ("SoftImpact"); false when it names none.
bool ParseHapticPreset(std::string_view text, HapticPreset& preset);
const HapticPattern& DefaultHapticPattern(HapticPreset preset);

}  // namespace engine
