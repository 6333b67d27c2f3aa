#pragma once

#include "engine/content/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/ui/framework/UiStyle.h"

namespace game {

class GameLoadingScreen;
class LevelTransitionScreen;

// Builds the loading overlay: its canvas on top of every screen, the logo screen of the first load
// and the curtains of the later ones.
class LoadingCanvasBuilder {
public:
    static constexpr const char* kTemplateKey = "Services/LoadingCanvas";

    static engine::Entity& Build(engine::Scene& scene, engine::Transform* parent, const UiStyle& style);
    // Registers the overlay's template, in the look of the content's UI style.
    static void Register(engine::Templates& templates);

private:
    static GameLoadingScreen& BuildGameLoadingScreen(engine::Entity& root, const UiStyle& style);
    static LevelTransitionScreen& BuildLevelTransitionScreen(engine::Entity& root, const UiStyle& style);
};

}  // namespace game
