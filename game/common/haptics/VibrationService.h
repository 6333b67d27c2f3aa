#pragma once

#include "engine/haptics/HapticPreset.h"

namespace engine {
class Haptics;
class Preferences;
}  // namespace engine

namespace game {

class GameSystems;

// Maps game moments to the haptic presets. Stateless apart from where it plays: the run binds the
// haptics (and the preferences holding the vibration switch) once, before the game scene loads,
// and unbinds them before they go. Unbound, every operation does nothing.
//
// Haptics follow the vibration switch (the preference "isVibrationEnabled", on when missing),
// never the sound switch.
class VibrationService {
public:
    static constexpr const char* kVibrationEnabledKey = "isVibrationEnabled";

    static void Bind(engine::Haptics* haptics, engine::Preferences* preferences);
    static void Bind(GameSystems& systems);
    static void Unbind();
    static bool IsBound();

    static bool IsVibrationEnabled(const engine::Preferences& preferences);
    static bool IsVibrationEnabled();

    // Plays a preset when bound and the vibration switch is on.
    static void Play(engine::HapticPreset preset);

    static void ButtonClick();
    static void AddInCounter() { Play(engine::HapticPreset::Selection); }
    static void CollectSomething() { Play(engine::HapticPreset::Selection); }
    static void BoxDestroy() { Play(engine::HapticPreset::SoftImpact); }
    static void EnemyDead() { Play(engine::HapticPreset::SoftImpact); }
    static void BuySkin() { Play(engine::HapticPreset::Success); }
    static void OpenChestScreen() { Play(engine::HapticPreset::Success); }
    static void LevelComplete() { Play(engine::HapticPreset::Success); }
    static void LevelFail() { Play(engine::HapticPreset::Failure); }
    static void EndGameClick() { Play(engine::HapticPreset::LightImpact); }
    static void ApplyDamage() { Play(engine::HapticPreset::HeavyImpact); }
    static void SlowMoEffect() { Play(engine::HapticPreset::Success); }
    static void KeepMedKit() { Play(engine::HapticPreset::HeavyImpact); }
};

}  // namespace game
