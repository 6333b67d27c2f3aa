/*
 * Finds the quest list among the screen's children and redraws it on each opening.
 */
#include "game/ui/screens/QuestsScreen.h"

#include "engine/core/Entity.h"
#include "game/progression/quests/QuestList.h"

namespace game {

void QuestsScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    _questList = GetEntity().GetComponentInChildren<QuestList>(true);
}

void QuestsScreen::Open() {
    BaseMenuScreen::Open();
    // Searches again in case the list was added after OnCreated ran.
    if (!_questList) _questList = GetEntity().GetComponentInChildren<QuestList>(true);
    if (QuestList* list = _questList.Get()) list->Show();
}

void QuestsScreen::Reset() { Close(); }

}  // namespace game
