#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class UIAnimationSequence;
class UIFade;
class UIScale;

// A modal panel over a dimmed background. While shown the background catches every touch, so
// nothing under the popup can be pressed; the open and close steps of the popup's own
// UIAnimationSequence fade the background and pop the panel.
class Popup : public engine::Component {
public:
    // The background's canvas group and fade, and the panel's scale (optional).
    void SetParts(engine::CanvasGroup& background, UIFade& backgroundFade, UIScale* panelScale);

    void OnCreated() override;
    void OnEnabled() override;

    void Show();
    void Hide();
    void Reset();
    void BlocksRaycasts(bool blocks);
    bool IsBlocking() const;

private:
    engine::Ref<engine::CanvasGroup> _backgroundCanvasGroup;
    engine::Ref<UIFade> _backgroundUIFade;
    engine::Ref<UIScale> _popupUIScale;
    engine::Ref<UIAnimationSequence> _uiAnimationSequence;
    bool _wasEnabled = false;
};

}  // namespace game
