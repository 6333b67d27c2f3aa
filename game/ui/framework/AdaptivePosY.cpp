/*
 * Looks up the current screen size in the resolution config and shifts the element by the result.
 */
#include "game/ui/framework/AdaptivePosY.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {

void AdaptivePosY::OnCreated() {
    auto* rect = GetComponent<engine::RectTransform>();
    const auto* ui = GetWorld().FindSystem<engine::UiSystem>();
    if (!rect || !ui || !_resolutionConfig) return;
    const glm::vec2 screen = ui->ScreenSize();
    if (const ResolutionPosYTuple* tuple = _resolutionConfig->Match(screen.x, screen.y)) {
        // Added to the authored position, so a second run would shift the element twice. A size
        // without a match leaves it untouched.
        rect->AnchoredPosition.y += tuple->PosY();
    }
}

}  // namespace game
