/*
 * Ties a graphic to the button that tints it and stores the placement and alpha each layout hands
 * over.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"

namespace engine {

Button* Graphic::TintSource() const {
    // The link counts only while the button still targets this graphic, so a retargeted button
    // stops tinting it.
    if (Button* source = _tintSource.Get()) {
        if (source->TargetGraphic() == this) return source;
    }
    Button* own = GetComponent<Button>();
    return own && own->TargetGraphic() == this ? own : nullptr;
}

void Graphic::SetTintSource(Button* button) { _tintSource = Ref<Button>(button); }

void Graphic::SetLayout(const UiBox& box, float groupAlpha) {
    _box = box;
    _effectiveAlpha = Colour.a * groupAlpha;
    _hasLayout = true;
}

}  // namespace engine
