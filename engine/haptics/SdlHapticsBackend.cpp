/*
 * Opens SDL's first haptic device and plays patterns on it through the timeline, which calls
 * Rumble as pulses fall due. _device stays set only once rumble is initialised, so the other
 * methods take a non-null pointer to mean ready.
 */
#include "engine/haptics/SdlHapticsBackend.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlHapticsBackend::SdlHapticsBackend() { Open(); }

SdlHapticsBackend::~SdlHapticsBackend() { Close(); }

void SdlHapticsBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Debug("haptics: not available ({}); haptic patterns are off", SDL_GetError());
        return;
    }
    // Set before looking for a device, so Close balances the init even when none can be used.
    _subsystemStarted = true;
    if (SDL_NumHaptics() < 1) {
        Log::Debug("haptics: no haptic device; haptic patterns are off");
        return;
    }
    _device = SDL_HapticOpen(0);
    if (_device && SDL_HapticRumbleSupported(_device) == SDL_TRUE && SDL_HapticRumbleInit(_device) == 0) {
        Log::Info("haptics: rumbling on '{}'", SDL_HapticName(0) ? SDL_HapticName(0) : "device 0");
        return;
    }
    Log::Debug("haptics: device 0 cannot rumble ({}); haptic patterns are off", SDL_GetError());
    if (_device) SDL_HapticClose(_device);
    _device = nullptr;
}

// The device has to be closed before its subsystem quits. Resetting both members makes a second
// call harmless.
void SdlHapticsBackend::Close() {
    Stop();
    if (_device) SDL_HapticClose(_device);
    _device = nullptr;
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    _subsystemStarted = false;
}

void SdlHapticsBackend::Play(HapticPreset, const HapticPattern& pattern) {
    if (_device) _timeline.Start(pattern, [this](const HapticPulse& pulse) { Rumble(pulse); });
}

void SdlHapticsBackend::Update(double realSeconds) {
    if (_device) _timeline.Update(realSeconds, [this](const HapticPulse& pulse) { Rumble(pulse); });
}

void SdlHapticsBackend::Stop() {
    // Pending pulses go too, or a later Update would start the device again.
    _timeline.Clear();
    if (_device) SDL_HapticRumbleStop(_device);
}

void SdlHapticsBackend::Rumble(const HapticPulse& pulse) {
    // A negative length would wrap to a huge unsigned one, so anything below 1 ms becomes 1.
    if (SDL_HapticRumblePlay(_device, std::clamp(pulse.Strength, 0.0f, 1.0f), static_cast<Uint32>(std::max(pulse.DurationMs, 1))) != 0) {
        Log::Debug("haptics: rumble failed ({})", SDL_GetError());
    }
}

}  // namespace engine
