/*
 * Passes a tap on to the shop navigation and shows whether the arrow is locked. Lock and Unlock
 * both go through Look, which sets haptics, press scale and icon colour together and skips a part
 * that is missing.
 */
#include "game/progression/shop/ScrollButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/common/haptics/ButtonVibration.h"
#include "game/progression/shop/ShopNavigationController.h"
#include "game/ui/framework/ButtonAnimationController.h"

namespace game {

namespace {

constexpr glm::vec4 kLockedColour{0.0f, 0.31f, 0.63f, 0.5f};
constexpr glm::vec4 kUnlockedColour{0.0f, 0.77f, 1.0f, 1.0f};

}  // namespace

void ScrollButton::SetParts(ButtonAnimationController* buttonAnimationController, ButtonVibration* buttonVibration,
                            engine::Image* icon) {
    _buttonAnimationController = buttonAnimationController;
    _buttonVibration = buttonVibration;
    _icon = icon;
}

void ScrollButton::SetShopNavigationController(ShopNavigationController& navigation) {
    _shopNavigationController = navigation;
}

void ScrollButton::OnClick() {
    if (ShopNavigationController* navigation = _shopNavigationController.Get()) navigation->SwitchPage(Direction);
}

void ScrollButton::Lock() { Look(true); }

void ScrollButton::Unlock() { Look(false); }

void ScrollButton::Look(bool locked) {
    _isLocked = locked;
    if (ButtonVibration* vibration = _buttonVibration.Get()) {
        vibration->SetHapticTypes(locked ? engine::HapticPreset::LightImpact : engine::HapticPreset::Selection);
    }
    if (ButtonAnimationController* animation = _buttonAnimationController.Get()) {
        animation->SetPressedScale(glm::vec3(locked ? 0.95f : 0.8f));
    }
    engine::Image* icon = _icon.Get();
    if (!icon) return;
    // Ends a fade that is still running, so that two tweens do not write the colour at once. It
    // has to come before the new tween is made, because SetTarget ties that one to the same icon.
    engine::Tweens::KillAll(*icon);
    // The lambdas run on later frames, when the icon may be gone, so they hold a Ref and check it.
    engine::Ref<engine::Image> iconRef(icon);
    // The fade starts from the colour the icon has now, so a Lock during an unlock fade turns back
    // without a jump.
    engine::Tweens::To<glm::vec4>([iconRef] { return iconRef ? iconRef->Colour : glm::vec4(1.0f); },
                                  [iconRef](const glm::vec4& colour) {
                                      if (iconRef) iconRef->Colour = colour;
                                  },
                                  locked ? kLockedColour : kUnlockedColour, kColourSeconds)
        .SetTarget(*icon);
}

}  // namespace game
