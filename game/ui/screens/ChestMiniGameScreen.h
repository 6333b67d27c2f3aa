#pragma once

#include "game/ui/framework/BaseMenuScreen.h"

namespace game {

class UIFacade;

// The chest mini-game, opened after a won level when three keys are held. Going on opens the
// level-complete screen; a level reload closes it.
class ChestMiniGameScreen : public BaseMenuScreen {
public:
    void Construct(UIFacade& uiFacade);

    void Continue();
    void Reset() override;

private:
    UIFacade* _uiFacade = nullptr;
};

}  // namespace game
