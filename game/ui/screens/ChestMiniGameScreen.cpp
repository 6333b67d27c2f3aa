#include "game/ui/screens/ChestMiniGameScreen.h"

#include "game/ui/UIFacade.h"

namespace game {

void ChestMiniGameScreen::Construct(UIFacade& uiFacade) { _uiFacade = &uiFacade; }

void ChestMiniGameScreen::Continue() { _uiFacade->OpenLevelCompleteScreen(); }

void ChestMiniGameScreen::Reset() { Close(); }

}  // namespace game
