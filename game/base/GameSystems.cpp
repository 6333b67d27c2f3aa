/*
 * Builds the engine systems of one run from its options, adds them to the world in a fixed order
 * and takes them out in the reverse order when the run ends. The options decide between the
 * caller's render backend and a null one owned here, and between sounding and headless devices.
 * Render quality lives in the preferences: the setter writes it there, and OnRender copies it into
 * the renderer on each frame.
 */
#include "game/base/GameSystems.h"

#include "engine/content/ContentRoot.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderBackend.h"

namespace game {

GameSystems::GameSystems(engine::World& world, const Options& options) : _world(world), _headless(options.headless) {
    _physics = std::make_unique<engine::PhysicsWorld>();
    _input = std::make_unique<engine::Input>();
    _input->SetScreenSize(options.screenSize);
    _tweens = std::make_unique<engine::TweenSystem>();
    _audio = std::make_unique<engine::AudioSystem>(engine::AudioSystem::CreateDefaultBackend(options.headless));
    _audio->AddSynthesizedClips(options.sounds);
    _haptics = std::make_unique<engine::Haptics>(engine::Haptics::CreateDefaultBackend(options.headless));
    _preferences = std::make_unique<engine::Preferences>(options.dataDir / "prefs.json");
    // A backend passed in stays the caller's and must outlive this object. The null one is a
    // member declared before _render, so it is destroyed after the renderer that refers to it.
    engine::IRenderBackend* backend = options.renderBackend;
    if (!backend) {
        _nullRenderBackend = std::make_unique<engine::NullRenderBackend>();
        backend = _nullRenderBackend.get();
    }
    _ui = std::make_unique<engine::UiSystem>(world, !options.headless);
    _ui->SetScreenSize(options.screenSize);
    _render = std::make_unique<engine::RenderSystem>(*backend);
    // The lambda keeps a raw pointer to the UI; _render is declared after _ui and so is destroyed
    // first.
    _render->SetUiProvider([ui = _ui.get()] { return &ui->DrawList(); });
    // Headless, nothing is drawn: the null backend would only count the frame.
    _render->SetDrawing(!options.headless);
    std::string error;
    // A failed load is logged and the run goes on.
    if (!_localization.LoadFolder(engine::ContentRoot::Path() / "localization", error)) {
        engine::Log::Error("translations: {}", error);
    }
    _world.AddSystem(*this);
    _world.AddSystem(*_physics);
    _world.AddSystem(*_input);
    _world.AddSystem(*_preferences);
    _world.AddSystem(*_tweens);
    _world.AddSystem(*_audio);
    _world.AddSystem(*_haptics);
    // The UI lays out and builds its draw list before the renderer draws it.
    _world.AddSystem(*_ui);
    _world.AddSystem(*_render);
}

void GameSystems::SetRenderQuality(engine::RenderQuality quality) {
    // Both places are written: the preference because OnRender would otherwise put the old value
    // back on the next frame, the setting so that RenderQuality() answers right at once.
    _preferences->SetInt(kHighQualityKey, quality == engine::RenderQuality::High ? 1 : 0);
    _render->Settings().Quality = quality;
}

void GameSystems::OnRender(engine::World&) {
    _render->Settings().Quality =
        _preferences->GetInt(kHighQualityKey, 1) != 0 ? engine::RenderQuality::High : engine::RenderQuality::Low;
}

GameSystems::~GameSystems() {
    // The members are destroyed after this body, so the world must let go of them here first.
    _world.RemoveSystem(*_render);
    _world.RemoveSystem(*_ui);
    _world.RemoveSystem(*_haptics);
    _world.RemoveSystem(*_audio);
    _world.RemoveSystem(*_tweens);
    _world.RemoveSystem(*_preferences);
    _world.RemoveSystem(*_input);
    _world.RemoveSystem(*_physics);
    _world.RemoveSystem(*this);
}

}  // namespace game
