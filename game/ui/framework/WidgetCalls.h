#pragma once

#include "engine/ui/Button.h"
#include "game/ui/framework/UIScale.h"

namespace game {

// Calls on a screen's optional parts: a part that a screen's layout leaves out is skipped.
inline void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->Interactable = interactable;
}

inline void PlayScale(UIScale* scale) {
    if (scale) scale->Play();
}

inline void HideScale(UIScale* scale) {
    if (scale) scale->Hide();
}

}  // namespace game
