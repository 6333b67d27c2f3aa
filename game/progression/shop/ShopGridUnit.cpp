/*
 * Stores one shop page's slots, its rect and its centring scroll position; the assign replaces
 * whatever slots an earlier call had set.
 */
#include "game/progression/shop/ShopGridUnit.h"

#include "engine/ui/RectTransform.h"
#include "game/progression/shop/ShopItemButton.h"

namespace game {

void ShopGridUnit::SetParts(const std::vector<ShopItemButton*>& buttons, engine::RectTransform& rectTransform,
                            float scrollRectPositionToCenter) {
    _shopItemButtons.assign(buttons.begin(), buttons.end());
    _rectTransform = rectTransform;
    _scrollRectPositionToCenter = scrollRectPositionToCenter;
}

}  // namespace game
