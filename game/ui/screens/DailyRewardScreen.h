#pragma once

#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class DailyRewardController;

// The daily reward's screen, over the main menu. Opening it shows the calendar as it stands today
// through its controller (found among its children); a level reload closes it.
class DailyRewardScreen : public BaseMenuScreen {
public:
    void OnCreated() override;

    void Open() override;
    // Also over a screen still closing from the last level's reset.
    void OpenForced() override;
    using BaseMenuScreen::Close;
    void Reset() override;

    DailyRewardController* GetDailyRewardController() const { return _dailyRewardController.Get(); }

private:
    void ShowController();

    engine::Ref<DailyRewardController> _dailyRewardController;
};

}  // namespace game
