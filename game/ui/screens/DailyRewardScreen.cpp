/*
 * Shows the daily reward screen and refreshes its controller after either way of opening.
 */
#include "game/ui/screens/DailyRewardScreen.h"

#include "engine/core/Entity.h"
#include "game/progression/daily/DailyRewardController.h"

namespace game {

void DailyRewardScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    _dailyRewardController = GetEntity().GetComponentInChildren<DailyRewardController>(true);
}

void DailyRewardScreen::Open() {
    BaseMenuScreen::Open();
    ShowController();
}

// Shared by Open and OpenForced, so both bring the calendar up to date. The controller is looked
// up again if the Ref from OnCreated is empty.
void DailyRewardScreen::ShowController() {
    if (!_dailyRewardController) _dailyRewardController = GetEntity().GetComponentInChildren<DailyRewardController>(true);
    if (DailyRewardController* controller = _dailyRewardController.Get()) controller->OnScreenOpen();
}

void DailyRewardScreen::OpenForced() {
    BaseMenuScreen::OpenForced();
    ShowController();
}

void DailyRewardScreen::Reset() { Close(); }

}  // namespace game
