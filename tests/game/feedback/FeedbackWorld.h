#pragma once

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "tests/engine/content/TempContentFolder.h"

#include <memory>
#include <string>

namespace game::testing_feedback {

// A headless world with the game's systems (translations included), an empty bus and one canvas
// to put widgets on.
class FeedbackWorld {
public:
    FeedbackWorld() {
        EventManager::Shutdown();
        EventManager::Init();
        GameSystems::Options options;
        options.dataDir = _data.Path();
        options.screenSize = {1080.0f, 1920.0f};
        systems = std::make_unique<GameSystems>(world, options);
        canvas = &scene.CreateEntity("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    ~FeedbackWorld() {
        world.UnloadAllScenes();
        world.Tick(1.0f / 60.0f);
        systems.reset();
        EventManager::Shutdown();
    }

    void Run(double seconds) { world.Advance(seconds); }
    engine::Localization& Localization() { return systems->GetLocalization(); }

    // A label of the given width under a parent (the canvas when none).
    engine::Text& Label(const std::string& name, float width, engine::Entity* parent = nullptr) {
        engine::Entity& entity = scene.CreateEntity(name, &(parent ? parent : canvas)->GetTransform());
        auto& rect = entity.AddComponent<engine::RectTransform>();
        rect.SizeDelta = {width, 120.0f};
        auto& text = entity.AddComponent<engine::Text>();
        text.FontSize = 100.0f;
        return text;
    }

    testing_support::TempContentFolder _data;
    engine::World world;
    std::unique_ptr<GameSystems> systems;
    engine::Scene& scene = world.CreateScene("Test");
    engine::Entity* canvas = nullptr;
};

}  // namespace game::testing_feedback
