#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/World.h"
#include "engine/haptics/NullHapticsBackend.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/audio/SoundRecipes.h"
#include "game/common/haptics/VibrationService.h"
#include "game/core/GameStateManager.h"
#include "tests/engine/prefs/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game {

// A headless world with the run's systems in a data folder of its own, a game scene whose context
// holds a state manager (never wired, so it reads LevelLoading), and the haptics bound.
class CommonFixture : public ::testing::Test {
protected:
    CommonFixture() {
        EventManager::Shutdown();
        systems = std::make_unique<GameSystems>(world, GameSystems::Options{true, folder.Path()});
        // Headless runs get silent clips; these tests mix the sounds and listen to them.
        for (engine::ClipPtr& clip : engine::ClipSynth(SoundRecipes::All(), Audio().Mixer().OutputRate()).MakeAll()) Audio().AddClip(clip);
        scene.GetContainer().Bind<GameStateManager>(stateManager);
        VibrationService::Bind(*systems);
    }
    ~CommonFixture() override {
        world.Shutdown();
        VibrationService::Unbind();
        systems.reset();
        EventManager::Shutdown();
    }

    AudioSourceManager& MakeAudio() {
        AudioSourceManager& audio = scene.CreateEntity("Audio").AddComponent<AudioSourceManager>();
        scene.GetContainer().Bind<AudioSourceManager>(audio);
        return audio;
    }
    void SetSoundEnabled(bool on) { systems->Prefs().SetInt(AudioSourceManager::kSoundEnabledKey, on ? 1 : 0); }
    void SetVibrationEnabled(bool on) { systems->Prefs().SetInt(VibrationService::kVibrationEnabledKey, on ? 1 : 0); }

    engine::AudioSystem& Audio() { return systems->Audio(); }
    std::vector<std::string> Heard() const {
        const auto& played = systems->Audio().PlayedClips();
        return {played.begin(), played.end()};
    }
    engine::NullHapticsBackend& HapticsLog() {
        return dynamic_cast<engine::NullHapticsBackend&>(systems->GetHaptics().Backend());
    }
    // Mixes a tenth of a second (of the synthesised sounds) and tells whether any sample was not silent.
    bool AnythingAudible() {
        std::vector<float> buffer(static_cast<size_t>(Audio().Mixer().OutputRate() / 10));
        Audio().Mixer().Mix(buffer);
        for (float sample : buffer) {
            if (sample != 0.0f) return true;
        }
        return false;
    }

    testing_support::TemporaryFolder folder;
    engine::World world;
    std::unique_ptr<GameSystems> systems;
    engine::Scene& scene = world.CreateScene("Game");
    GameStateManager stateManager;
};

}  // namespace game
