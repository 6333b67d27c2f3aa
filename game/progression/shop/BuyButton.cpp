/*
 * Keeps a button's pressable state and its scale animation in step behind one flag, so that
 * repeated Show or Hide calls do not replay the animation.
 */
#include "game/progression/shop/BuyButton.h"

#include "engine/ui/Button.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/framework/WidgetCalls.h"

namespace game {

void BuyButton::SetParts(UIScale& uiScale, engine::Button& button) {
    _uiScale = uiScale;
    _button = button;
}

void BuyButton::Show() {
    if (_isActive) return;
    _isActive = true;
    SetInteractable(_button.Get(), true);
    PlayScale(_uiScale.Get());
}

void BuyButton::Hide() {
    if (!_isActive) return;
    _isActive = false;
    SetInteractable(_button.Get(), false);
    HideScale(_uiScale.Get());
}

void BuyButton::Reset() {
    // Does not test the flag as Hide does, so it also takes effect on a button that was never
    // shown.
    _isActive = false;
    SetInteractable(_button.Get(), false);
    if (UIScale* scale = _uiScale.Get()) scale->ResetToDefault();
}

}  // namespace game
