#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class UIScale;

// One of the shop's two random-unlock buttons (for coins, for a video). Hidden on a page with
// nothing left to unlock, so that no purchase can start there.
class BuyButton : public engine::Component {
public:
    void SetParts(UIScale& uiScale, engine::Button& button);

    // Show and Hide act only on a change: shown, pressable and popped in; hidden, not pressable and
    // popped out.
    void Show();
    void Hide();
    // Hidden at once.
    void Reset();
    bool IsActive() const { return _isActive; }

private:
    engine::Ref<UIScale> _uiScale;
    engine::Ref<engine::Button> _button;
    bool _isActive = false;
};

}  // namespace game
