#pragma once

#include "engine/core/Entity.h"

namespace game {

class ShopSkinScreen;
class UiFactory;

// Builds the skin shop screen under the UI root: the tabs, the row of pages (as many as the
// catalogue fills, weapon pages first), the scroll arrows, the two random-unlock buttons, the
// back button and the tap blocker of the roulette, with the controllers that run them. The upper
// part of the screen stays clear, so the character shows the skins.
ShopSkinScreen& BuildShopScreen(UiFactory& factory, engine::Entity& uiRoot);

}  // namespace game
