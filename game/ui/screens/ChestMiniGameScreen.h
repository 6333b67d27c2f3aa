#pragma once

#include "engine/core/Object.h"
#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class ChestMiniGameController;

// The chest mini-game's screen, opened after a won level when three keys are held. Opening it
// starts a visit of its controller (found among its children); a level reload closes it.
class ChestMiniGameScreen : public BaseMenuScreen {
public:
    void OnCreated() override;

    void Open() override;
    using BaseMenuScreen::Close;
    void Reset() override;

    ChestMiniGameController* GetChestMiniGameController() const { return _chestMiniGameController.Get(); }

private:
    engine::Ref<ChestMiniGameController> _chestMiniGameController;
};

}  // namespace game
