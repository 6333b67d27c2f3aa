/*
 * Finds the chest controller among the screen's children and starts its visit whenever the screen
 * opens.
 */
#include "game/ui/screens/ChestMiniGameScreen.h"

#include "engine/core/Entity.h"
#include "game/progression/chests/ChestMiniGameController.h"

namespace game {

void ChestMiniGameScreen::OnCreated() {
    BaseMenuScreen::OnCreated();
    _chestMiniGameController = GetEntity().GetComponentInChildren<ChestMiniGameController>(true);
}

void ChestMiniGameScreen::Open() {
    BaseMenuScreen::Open();
    // Looks again in case the controller wasn't there yet, or has been replaced, since OnCreated.
    if (!_chestMiniGameController) _chestMiniGameController = GetEntity().GetComponentInChildren<ChestMiniGameController>(true);
    if (ChestMiniGameController* controller = _chestMiniGameController.Get()) controller->OnScreenOpen();
}

void ChestMiniGameScreen::Reset() { Close(); }

}  // namespace game
