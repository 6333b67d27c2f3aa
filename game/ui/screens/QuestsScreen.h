#pragma once

#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class QuestList;

// The day's quests, over the main menu (its quests button opens it). Opening it draws the list as
// it stands through its QuestList (found among its children); a level reload closes it.
class QuestsScreen : public BaseMenuScreen {
public:
    void OnCreated() override;

    void Open() override;
    using BaseMenuScreen::Close;
    void Reset() override;

private:
    engine::Ref<QuestList> _questList;
};

}  // namespace game
