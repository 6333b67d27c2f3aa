/*
 * Pairs the open and close steps of a popup with a background that catches touches while it is
 * shown. Showing and hiding leave the entity's active state alone.
 */
#include "game/ui/framework/Popup.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

namespace game {

void Popup::SetParts(engine::CanvasGroup& background, UIFade& backgroundFade, UIScale* panelScale) {
    _backgroundCanvasGroup = background;
    _backgroundUIFade = backgroundFade;
    _popupUIScale = panelScale;
}

void Popup::OnCreated() { _uiAnimationSequence = GetComponent<UIAnimationSequence>(); }

// Only the first enabling resets, so later ones keep the popup's state. Parts set after that point
// miss this reset.
void Popup::OnEnabled() {
    if (_wasEnabled) return;
    _wasEnabled = true;
    Reset();
}

void Popup::Show() {
    BlocksRaycasts(true);
    if (_uiAnimationSequence) _uiAnimationSequence->PlayOpenSequence();
}

void Popup::Hide() {
    // Touches pass through to what lies behind as soon as hiding starts, while the close steps
    // still play.
    BlocksRaycasts(false);
    if (_uiAnimationSequence) _uiAnimationSequence->PlayCloseSequence();
}

void Popup::Reset() {
    BlocksRaycasts(false);
    if (_backgroundUIFade) _backgroundUIFade->ResetFrom();
    if (_popupUIScale) _popupUIScale->ResetToDefault();
}

void Popup::BlocksRaycasts(bool blocks) {
    if (_backgroundCanvasGroup) _backgroundCanvasGroup->BlocksRaycasts = blocks;
}

bool Popup::IsBlocking() const { return _backgroundCanvasGroup && _backgroundCanvasGroup->BlocksRaycasts; }

}  // namespace game
