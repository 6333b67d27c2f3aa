/*
 * While enabled, serves as the UI system's fallback pointer handler and sends each event one of
 * two ways: to the capture handler alone when one is set, otherwise through the level-start check
 * and on to Forward.
 */
#include "game/ui/PlayAreaInput.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameStateManager.h"

namespace game {

void PlayAreaInput::Construct(GameStateManager& gameStateManager) { _gameStateManager = &gameStateManager; }

void PlayAreaInput::OnEnabled() {
    if (auto* ui = GetWorld().FindSystem<engine::UiSystem>()) {
        ui->SetFallback([this](const engine::UiPointerEvent& event) { HandlePointer(event); });
    }
}

void PlayAreaInput::OnDisabled() {
    // The fallback holds a raw this, so it must be cleared before the component can go away.
    if (auto* ui = GetWorld().FindSystem<engine::UiSystem>()) ui->SetFallback(nullptr);
}

void PlayAreaInput::HandlePointer(const engine::UiPointerEvent& event) {
    if (_capture) {
        _capture(event);
        return;
    }
    if (event.phase == engine::UiPointerEvent::Phase::Down &&
        _gameStateManager->CurrentGameState() == GameState::MainMenu) {
        // The state changes before the event is forwarded, so Forward receives the starting press
        // with Gameplay already set.
        _gameStateManager->SetGameState(GameState::Gameplay);
    }
    if (Forward) Forward(event);
}

}  // namespace game
