#pragma once

namespace engine {
class Entity;
}

namespace game {

class UiFactory;

// Builds the chest mini-game's screen under `uiRoot`: the title, the row of keys, the best prize
// panel, a grid of chests and the buttons that come once the keys are spent. Values come from
// rewards/ChestMiniGame.json and the prize tables of rewards/Rewards.json.
//
// Buttons, by entity name: "ChestItem1" to "ChestItem<n>" (the chests), "FreeKeysButton" (three keys
// for a rewarded video), "ChestRejectButton" and "ChestContinueButton" (on to the level-complete
// screen).
void BuildChestMiniGameUi(UiFactory& factory, engine::Entity& uiRoot);

}  // namespace game
