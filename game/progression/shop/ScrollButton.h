#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class ButtonAnimationController;
class ButtonVibration;
class ShopNavigationController;

// An arrow beside the shop's pages. Locked (at the first or last page) it looks faded and presses
// softly, but it still takes taps: the navigation ignores a move past either end.
class ScrollButton : public engine::Component {
public:
    enum class ScrollDirection { Back = 0, Forward = 1 };
    static constexpr float kColourSeconds = 0.25f;

    ScrollDirection Direction = ScrollDirection::Forward;

    void SetParts(ButtonAnimationController* buttonAnimationController, ButtonVibration* buttonVibration,
                  engine::Image* icon);
    void SetShopNavigationController(ShopNavigationController& navigation);

    void OnClick();
    void Lock();
    void Unlock();
    bool IsLocked() const { return _isLocked; }

private:
    void Look(bool locked);

    engine::Ref<ButtonAnimationController> _buttonAnimationController;
    engine::Ref<ButtonVibration> _buttonVibration;
    engine::Ref<engine::Image> _icon;
    engine::Ref<ShopNavigationController> _shopNavigationController;
    bool _isLocked = false;
};

}  // namespace game
