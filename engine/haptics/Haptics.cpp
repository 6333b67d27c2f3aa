/*
 * Passes preset requests to the backend with this object's own, replaceable copy of the patterns,
 * and forwards each frame's real time so later pulses come due. Disabling or pausing stops the
 * backend.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/World.h"
#include "engine/haptics/NullHapticsBackend.h"
#include "engine/haptics/SdlHapticsBackend.h"

namespace engine {

// A null backend becomes the null implementation, so the other methods use _backend unchecked.
Haptics::Haptics(std::unique_ptr<IHapticsBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<NullHapticsBackend>()) {
    // Slots are indexed by enum value, which needs the presets to run from 0 without gaps.
    for (size_t i = 0; i < kPresetCount; ++i) _patterns[i] = DefaultHapticPattern(static_cast<HapticPreset>(i));
}

std::unique_ptr<IHapticsBackend> Haptics::CreateDefaultBackend(bool headless) {
    if (headless) return std::make_unique<NullHapticsBackend>();
    return std::make_unique<SdlHapticsBackend>();
}

void Haptics::Play(HapticPreset preset) {
    if (!_enabled || preset == HapticPreset::None) return;
    _backend->Play(preset, Pattern(preset));
}

void Haptics::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) _backend->Stop();
}

const HapticPattern& Haptics::Pattern(HapticPreset preset) const {
    const size_t index = static_cast<size_t>(preset);
    // Out-of-range values read slot 0, None, which SetPattern refuses to change.
    return _patterns[index < kPresetCount ? index : 0];
}

void Haptics::SetPattern(HapticPreset preset, HapticPattern pattern) {
    const size_t index = static_cast<size_t>(preset);
    if (index < kPresetCount && preset != HapticPreset::None) _patterns[index] = std::move(pattern);
}

void Haptics::OnAnimate(World& world) { Update(world.GetTime().UnscaledDeltaTime()); }

void Haptics::OnApplicationPause(World&, bool paused) {
    if (paused) _backend->Stop();
}

}  // namespace engine
