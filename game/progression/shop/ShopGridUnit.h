#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/persistence/SkinType.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class ShopItemButton;

// One page of the shop: its item slots, its type and its number among that type's pages, and
// the scroll position that centres it.
class ShopGridUnit : public engine::Component {
public:
    game::SkinType SkinType = game::SkinType::Weapon;
    // 0-based within its type.
    int PageNumber = 0;

    void SetParts(const std::vector<ShopItemButton*>& buttons, engine::RectTransform& rectTransform,
                  float scrollRectPositionToCenter);

    const std::vector<engine::Ref<ShopItemButton>>& ShopItemButtons() const { return _shopItemButtons; }
    size_t ButtonCount() const { return _shopItemButtons.size(); }
    float ScrollRectPositionToCenter() const { return _scrollRectPositionToCenter; }
    engine::RectTransform* Rect() const { return _rectTransform.Get(); }

private:
    std::vector<engine::Ref<ShopItemButton>> _shopItemButtons;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _scrollRectPositionToCenter = 0.0f;
};

}  // namespace game
