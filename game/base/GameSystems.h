#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace game {

// The engine systems one run of the game uses, made for a headless or a windowed run and added to
// the world. Components reach them through GameSystems::Of(world) or world.FindSystem<T>().
class GameSystems : public engine::WorldSystem {
public:
    struct Options {
        bool headless = true;
        std::filesystem::path dataDir;
        // A windowed run passes its GL backend; headless runs draw nothing.
        engine::IRenderBackend* renderBackend = nullptr;
        // The window's size in pixels; headless runs lay the UI out on a phone-sized screen.
        glm::vec2 screenSize{540.0f, 960.0f};
        // The sounds the audio system synthesises at start (silent ones headless).
        std::vector<engine::ClipRecipe> sounds{};
    };

    GameSystems(engine::World& world, const Options& options);
    ~GameSystems() override;

    static GameSystems* Of(const engine::World& world) { return world.FindSystem<GameSystems>(); }

    engine::TweenSystem& Tweens() { return *_tweens; }
    engine::AudioSystem& Audio() { return *_audio; }
    engine::Haptics& GetHaptics() { return *_haptics; }
    engine::Preferences& Prefs() { return *_preferences; }
    engine::Localization& GetLocalization() { return _localization; }
    engine::RenderSystem& Render() { return *_render; }
    engine::UiSystem& Ui() { return *_ui; }
    engine::PhysicsWorld& Physics() { return *_physics; }
    engine::Input& GetInput() { return *_input; }
    bool Headless() const { return _headless; }

    // The renderer's quality, kept in the int preference of this key: 1 high (also when never
    // chosen), 0 low. It is applied before each frame is drawn, so an on/off switch of the
    // settings panel on this key changes the very next frame.
    static constexpr const char* kHighQualityKey = "isHighQuality";
    engine::RenderQuality RenderQuality() const { return _render->Settings().Quality; }
    void SetRenderQuality(engine::RenderQuality quality);
    void OnRender(engine::World& world) override;

private:
    engine::World& _world;
    bool _headless;
    std::unique_ptr<engine::IRenderBackend> _nullRenderBackend;
    std::unique_ptr<engine::TweenSystem> _tweens;
    std::unique_ptr<engine::AudioSystem> _audio;
    std::unique_ptr<engine::Haptics> _haptics;
    std::unique_ptr<engine::Preferences> _preferences;
    std::unique_ptr<engine::UiSystem> _ui;
    std::unique_ptr<engine::RenderSystem> _render;
    std::unique_ptr<engine::PhysicsWorld> _physics;
    std::unique_ptr<engine::Input> _input;
    engine::Localization _localization;
};

}  // namespace game
