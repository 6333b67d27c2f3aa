#pragma once

namespace engine {
class Entity;
}

namespace game {

class UiFactory;

// Builds the quest system (under `uiRoot`, living as long as the game scene) and the quest screen:
// a row per quest of the day and the close button. Values come from quests/Quests.json.
//
// Buttons, by entity name: "QuestClaimButton1" to "QuestClaimButton<n>" (a finished quest's reward)
// and "QuestsCloseButton".
void BuildQuestUi(UiFactory& factory, engine::Entity& uiRoot);

}  // namespace game
