#pragma once

#include "engine/haptics/HapticTimeline.h"
#include "engine/haptics/IHapticsBackend.h"

struct _SDL_Haptic;

namespace engine {

// Rumbles the first haptic device SDL finds, one pulse of the pattern at a time. Without a device
// (the usual case on a desktop) every call is a no-op, noted once in the debug log.
class SdlHapticsBackend : public IHapticsBackend {
public:
    SdlHapticsBackend();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    std::string_view Name() const override { return "sdl"; }
    bool HasDevice() const { return _device != nullptr; }
    void Play(HapticPreset preset, const HapticPattern& pattern) override;
    void Update(double realSeconds) override;
    void Stop() override;

private:
    void Open();
    void Close();
    void Rumble(const HapticPulse& pulse);

    _SDL_Haptic* _device = nullptr;
    bool _subsystemStarted = false;
    HapticTimeline _timeline;
};

}  // namespace engine
