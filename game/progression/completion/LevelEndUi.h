#pragma once

namespace engine {
class Entity;
}

namespace game {

class UiFactory;

// Builds the end of a level into the game scene's user interface under `uiRoot`: the level-failed
// screen, the level-complete screen with its multiplier bar, payout buttons and reward popup, the
// gameplay screen's reward popup (in its reward popup place, when it has been built), and the watch
// that gives each loaded level its completion controller. Values come from rewards/LevelEnd.json.
//
// Buttons, by entity name: "ReviveButton" and "RejectButton" (level failed), "MultiplyButton" and
// "NextLevelButton" (level complete), "ClaimButton" and "NoThanksButton" (each reward popup).
void BuildLevelEndUi(UiFactory& factory, engine::Entity& uiRoot);

}  // namespace game
