#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/haptics/IHapticsBackend.h"

#include <array>
#include <memory>

namespace engine {

// Plays preset haptic patterns on the backend. Added to the world, it moves multi-pulse patterns on
// with real time and stops them when the application goes to the background. Whether the player's
// settings silence it is the caller's choice, through SetEnabled.
class Haptics : public WorldSystem {
public:
    explicit Haptics(std::unique_ptr<IHapticsBackend> backend);

    // The SDL device for a windowed run, the recording null backend headless.
    static std::unique_ptr<IHapticsBackend> CreateDefaultBackend(bool headless);

    void Play(HapticPreset preset);
    void SetEnabled(bool enabled);
    bool Enabled() const { return _enabled; }

    const HapticPattern& Pattern(HapticPreset preset) const;
    void SetPattern(HapticPreset preset, HapticPattern pattern);

    IHapticsBackend& Backend() { return *_backend; }

    void Update(double realSeconds) { _backend->Update(realSeconds); }
    void OnAnimate(World& world) override;
    void OnApplicationPause(World&, bool paused) override;

private:
    static constexpr size_t kPresetCount = static_cast<size_t>(HapticPreset::SoftImpact) + 1;

    std::unique_ptr<IHapticsBackend> _backend;
    std::array<HapticPattern, kPresetCount> _patterns;
    bool _enabled = true;
};

}  // namespace engine
