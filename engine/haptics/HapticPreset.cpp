/*
 * Answers lookups from preset to name, name to preset and preset to pulses by scanning one static
 * table. Names are written and read from the same rows, so what ToString gives parses back to the
 * same preset.
 */
#include "engine/haptics/HapticPreset.h"

#include <array>
#include <utility>

namespace engine {

namespace {

struct PresetInfo {
    HapticPreset preset;
    std::string_view name;
    HapticPattern pattern;
};

// Short and light for taps on the interface, longer and stronger for hits; the notification kinds
// (success, warning, failure) are told apart by their rhythm.
const std::array<PresetInfo, 10>& Presets() {
    // Each pulse is strength, start and length in ms: Success runs 0 to 30, is silent until 90,
    // then ends at 130.
    static const std::array<PresetInfo, 10> presets{{
        {HapticPreset::None, "None", {}},
        {HapticPreset::Selection, "Selection", {{0.25f, 0, 10}}},
        {HapticPreset::Success, "Success", {{0.45f, 0, 30}, {0.8f, 90, 40}}},
        {HapticPreset::Warning, "Warning", {{0.7f, 0, 40}, {0.45f, 120, 30}}},
        {HapticPreset::Failure, "Failure", {{0.6f, 0, 40}, {0.6f, 100, 40}, {0.9f, 200, 60}}},
        {HapticPreset::LightImpact, "LightImpact", {{0.3f, 0, 15}}},
        {HapticPreset::MediumImpact, "MediumImpact", {{0.55f, 0, 25}}},
        {HapticPreset::HeavyImpact, "HeavyImpact", {{0.9f, 0, 40}}},
        {HapticPreset::RigidImpact, "RigidImpact", {{1.0f, 0, 10}}},
        {HapticPreset::SoftImpact, "SoftImpact", {{0.4f, 0, 45}}},
    }};
    return presets;
}

const PresetInfo& Info(HapticPreset preset) {
    for (const PresetInfo& info : Presets()) {
        if (info.preset == preset) return info;
    }
    // A value with no row counts as None, so that row must stay first.
    return Presets()[0];
}

}  // namespace

std::string_view ToString(HapticPreset preset) { return Info(preset).name; }

// The match is exact, case included; on false the caller's preset is left as it was.
bool ParseHapticPreset(std::string_view text, HapticPreset& preset) {
    for (const PresetInfo& info : Presets()) {
        if (info.name == text) {
            preset = info.preset;
            return true;
        }
    }
    return false;
}

const HapticPattern& DefaultHapticPattern(HapticPreset preset) { return Info(preset).pattern; }

}  // namespace engine
