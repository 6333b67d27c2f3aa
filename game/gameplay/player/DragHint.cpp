/*
 * Decides each frame whether the hint shows, and moves the hand while it does. OnFrame asks
 * Wanted, which reads the game state, the save and the done preference; a strong enough push by
 * the player writes that preference, and while it is set Wanted is false. Construct and SetParts
 * come first: without both managers nothing is wanted, and without the content OnFrame returns at
 * once.
 */
#include "game/gameplay/player/DragHint.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStateManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/persistence/GameSaveManager.h"

#include <algorithm>
#include <cmath>

namespace game {

void DragHint::Construct(GameStateManager& gameStateManager, GameSaveManager& gameSaveManager) {
    _gameStateManager = &gameStateManager;
    _gameSaveManager = &gameSaveManager;
}

void DragHint::SetParts(engine::Entity& content, engine::Entity& hand) {
    _content = content;
    _hand = hand;
    // The hand's path is laid around this position, so the hand must be in its final place before
    // SetParts runs.
    if (const auto* rect = hand.GetComponent<engine::RectTransform>()) _handHome = rect->AnchoredPosition;
    content.SetActive(false);
}

bool DragHint::IsDone() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems && systems->Prefs().GetInt(kDonePreference, 0) != 0;
}

bool DragHint::IsShown() const {
    const engine::Entity* content = _content.Get();
    return content && content->ActiveSelf();
}

// The very first level, while it is played, until the lesson is learnt.
bool DragHint::Wanted() const {
    if (!_gameStateManager || !_gameSaveManager || IsDone()) return false;
    const GameSaveData& save = _gameSaveManager->Data();
    return _gameStateManager->CurrentGameState() == GameState::Gameplay && save.TutorialLevel == 0 && save.OverallLevel == 0;
}

void DragHint::OnFrame() {
    engine::Entity* content = _content.Get();
    if (!content) return;
    const bool wanted = Wanted();
    if (wanted) {
        // Looked up only while the hint is wanted and the reference is empty; until a player
        // exists the hint simply keeps playing.
        if (!_player) _player = GetWorld().FindFirstOfType<PlayerMovementController>();
        const PlayerMovementController* player = _player.Get();
        if (player && glm::length(glm::vec2(player->MoveDirection())) > kSwingAxes) {
            if (GameSystems* systems = GameSystems::Of(GetWorld())) systems->Prefs().SetInt(kDonePreference, 1);
            content->SetActive(false);
            return;
        }
    }
    if (content->ActiveSelf() != wanted) {
        content->SetActive(wanted);
        // Each showing starts with the press, not where the last one stopped.
        _time = 0.0f;
    }
    if (wanted) Animate(GetTime().UnscaledDeltaTime());
}

// Press (the hand shrinks a little), drag from left to right on an eased path, lift and fade, again.
void DragHint::Animate(float seconds) {
    _time = std::fmod(_time + seconds, kCycleSeconds);
    const float phase = _time / kCycleSeconds;
    engine::Entity* hand = _hand.Get();
    if (!hand) return;
    // The drag fills phases 0.15 to 0.75. At phase 0.45 both drag and eased are 0.5, which puts
    // the hand at its home x and 40 units off its home y.
    const float drag = std::clamp((phase - 0.15f) / 0.6f, 0.0f, 1.0f);
    const float eased = drag * drag * (3.0f - 2.0f * drag);
    const bool pressed = phase > 0.1f && phase < 0.8f;
    if (auto* rect = hand->GetComponent<engine::RectTransform>()) {
        rect->AnchoredPosition = _handHome + glm::vec2(kReach * (2.0f * eased - 1.0f), 40.0f * std::sin(eased * 3.14159265f));
    }
    hand->GetTransform().SetLocalScale(glm::vec3(pressed ? 0.85f : 1.0f));
    // Alpha rises over phases 0 to 0.1 and falls over 0.85 to 1, so the jump back from right to
    // left happens unseen.
    const float fade = phase < 0.1f ? phase / 0.1f : (phase > 0.85f ? std::max(0.0f, (1.0f - phase) / 0.15f) : 1.0f);
    if (auto* image = hand->GetComponent<engine::Image>()) image->Colour.a = fade;
}

}  // namespace game
