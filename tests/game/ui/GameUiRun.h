/*
 * Boots a complete headless game in its constructor and gives UI tests short ways to reach its
 * parts. Services are resolved from the project container, while objects that belong to a scene
 * are searched for in the world. Screens are queried and buttons pressed by name.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/base/GameSystems.h"
#include "game/core/CameraController.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStateManager.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/ScreenQuery.h"
#include "game/ui/UIFacade.h"
#include "tests/support/HeadlessGame.h"

namespace game::testing_ui {

// A headless run of the whole game in a fresh data folder, stepped frame by frame, with the UI at hand.
class GameUiRun : public testing_game::HeadlessGame {
public:
    GameUiRun() {
        Boot();
        // Cached after Boot so that tests can read the log through a plain member.
        events = &Events();
    }

    // Looks the UI up on every call through the current world, so nothing is cached here.
    engine::UiSystem& Ui() { return GameSystems::Of(World())->Ui(); }
    template <typename T>
    T& Project() {
        return World().ProjectContainer().Resolve<T>("test");
    }
    template <typename T>
    T& InScene() {
        return Find<T>();
    }
    UIFacade& Facade() { return InScene<UIFacade>(); }
    GameStateManager& State() { return InScene<GameStateManager>(); }
    CameraController& Cameras() { return InScene<CameraController>(); }
    ContentLoader& Loader() { return Project<ContentLoader>(); }
    GameSaveManager& Save() { return Project<GameSaveManager>(); }

    // Names the screen by text, so a test needs no access to the screen's class.
    bool IsOpen(const char* screen) { return ScreenQuery::IsOpen(World(), screen); }
    bool Press(const char* button) { return ScreenQuery::PressButton(Ui(), button); }

    testing_game::EventLog* events = nullptr;
};

}  // namespace game::testing_ui
