/*
 * Installs the project context first and then builds the start scene, so the project bindings
 * exist before any object of that scene is created.
 */
#include "game/session/GameBootstrap.h"

#include "game/session/ProjectInstaller.h"

namespace game {

void GameBootstrap::Start(engine::World& world, const engine::Templates& templates) {
    ProjectInstaller::Install(world, templates);
    engine::Scene& startScene = world.CreateScene(kStartSceneKey);
    templates.BuildScene(kStartSceneKey, startScene);
}

}  // namespace game
