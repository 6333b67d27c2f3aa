/*
 * Keeps references to the HUD parts given to SetParts, and on a reset closes the screen if its
 * entity is active.
 */
#include "game/ui/screens/GameplayScreen.h"

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void GameplayScreen::SetParts(const Parts& parts) {
    _rageButtonPlace = parts.RageButtonPlace;
    _comboText = parts.ComboText;
    _praiseText = parts.PraiseText;
    _rewardPopupPlace = parts.RewardPopupPlace;
    _vignette = parts.Vignette;
}

void GameplayScreen::Reset() {
    if (GetEntity().ActiveSelf()) Close(true);
}

}  // namespace game
