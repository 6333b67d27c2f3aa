/*
 * Puts two text buttons into the same place and, by polling the game state each frame, keeps at
 * most one of them active. A press looks up the PauseMenu in the scene and opens it in the mode
 * tied to that button, so neither class holds a pointer to the other.
 */
#include "game/ui/HudMenuButtons.h"

#include "engine/core/Scene.h"
#include "game/core/GameStateManager.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/framework/UiFactory.h"

namespace game {

namespace {

// Icons drawn as text until the icon set has its own: a gear and two bars.
constexpr const char* kSettingsIcon = "\u2699";
constexpr const char* kPauseIcon = "II";

}  // namespace

HudMenuButtons& HudMenuButtons::Build(UiFactory& factory, engine::Entity& place) {
    HudMenuButtons& buttons = place.AddComponent<HudMenuButtons>();
    // The click handlers hold this Ref instead of a raw pointer, so a press after the component is
    // gone does nothing.
    engine::Ref<HudMenuButtons> self(buttons);
    const UiStyle& style = factory.Style();
    auto make = [&](const char* name, const char* icon, bool paused) -> engine::Entity& {
        engine::Entity& button = factory.TextButton(place, name, icon, UiPlacement::Fill(), style.PanelColour,
                                                    [self, paused] {
                                                        if (self) self->OpenMenu(paused);
                                                    },
                                                    style.HeaderFontSize);
        // Both start hidden; the first OnFrame decides which one shows.
        button.SetActive(false);
        return button;
    };
    buttons._settingsButton = &make("SettingsButton", kSettingsIcon, false);
    buttons._pauseButton = &make("PauseButton", kPauseIcon, true);
    return buttons;
}

void HudMenuButtons::Construct(GameStateManager& gameStateManager) { _gameStateManager = &gameStateManager; }

void HudMenuButtons::OnFrame() {
    // Until Construct has run, the state counts as LevelLoading, which hides both buttons.
    const GameState state = _gameStateManager ? _gameStateManager->CurrentGameState() : GameState::LevelLoading;
    // _shown only marks that Show has run once. Without it a first state of LevelLoading would
    // equal the initial _shownFor and be skipped.
    if (!_shown || state != _shownFor) Show(state);
}

void HudMenuButtons::Show(GameState state) {
    _shown = true;
    _shownFor = state;
    if (engine::Entity* settings = _settingsButton.Get()) settings->SetActive(state == GameState::MainMenu);
    if (engine::Entity* pause = _pauseButton.Get()) pause->SetActive(state == GameState::Gameplay);
}

void HudMenuButtons::OpenMenu(bool paused) {
    if (auto* menu = GetEntity().GetScene().FindFirstOfType<PauseMenu>(true)) {
        menu->Open(paused ? PauseMenu::Mode::Pause : PauseMenu::Mode::Settings);
    }
}

}  // namespace game
