/*
 * Sends haptic presets through one pair of process-wide pointers, set by Bind and cleared by
 * Unbind. The pointers are not owned here, so both objects must outlive the binding.
 */
#include "game/common/haptics/VibrationService.h"

#include "engine/haptics/Haptics.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/base/GameSystems.h"

namespace game {

namespace {

engine::Haptics* gHaptics = nullptr;
engine::Preferences* gPreferences = nullptr;

}  // namespace

void VibrationService::Bind(engine::Haptics* haptics, engine::Preferences* preferences) {
    gHaptics = haptics;
    gPreferences = preferences;
}

void VibrationService::Bind(GameSystems& systems) { Bind(&systems.GetHaptics(), &systems.Prefs()); }

void VibrationService::Unbind() { Bind(nullptr, nullptr); }

bool VibrationService::IsBound() { return gHaptics != nullptr; }

bool VibrationService::IsVibrationEnabled(const engine::Preferences& preferences) {
    return preferences.GetInt(kVibrationEnabledKey, 1) != 0;
}

// Missing preferences count as switched on, so binding haptics alone still vibrates.
bool VibrationService::IsVibrationEnabled() { return !gPreferences || IsVibrationEnabled(*gPreferences); }

void VibrationService::Play(engine::HapticPreset preset) {
    // The haptics pointer is tested first, so an unbound call never reads the preferences.
    if (!gHaptics || !IsVibrationEnabled()) return;
    gHaptics->Play(preset);
}

void VibrationService::ButtonClick() {
    // Logged even when the switch is off or nothing is bound.
    engine::Log::Info("Button click vibration");
    Play(engine::HapticPreset::Selection);
}

}  // namespace game
