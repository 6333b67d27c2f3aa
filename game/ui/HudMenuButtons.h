#pragma once

#include "engine/core/Component.h"
#include "game/base/GameState.h"

namespace engine {
class Entity;
}

namespace game {

class GameStateManager;
class UiFactory;

// The top-right corner of the currency bar: the settings button in the main menu and the pause
// button during play, each opening the pause menu in its mode; neither shows on other screens.
class HudMenuButtons : public engine::Component {
public:
    // Builds both buttons into the place and the component on it.
    static HudMenuButtons& Build(UiFactory& factory, engine::Entity& place);

    void Construct(GameStateManager& gameStateManager);
    void OnFrame() override;

private:
    void Show(GameState state);
    void OpenMenu(bool paused);

    GameStateManager* _gameStateManager = nullptr;
    engine::Ref<engine::Entity> _settingsButton;
    engine::Ref<engine::Entity> _pauseButton;
    bool _shown = false;
    GameState _shownFor = GameState::LevelLoading;
};

}  // namespace game
