/*
 * Projects the target's world point to the window every frame and puts the element's pivot there.
 */
#include "game/gameplay/enemy/ScreenFollower.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GameSystems.h"

namespace game {

void ScreenFollower::SetTarget(engine::Transform& target, const glm::vec3& worldOffset) {
    _target = target.GetEntity();
    _worldOffset = worldOffset;
}

void ScreenFollower::OnFrame() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    GameSystems* systems = GameSystems::Of(GetWorld());
    // Without a layout the element cannot be placed yet, so this frame is skipped.
    if (!rect || !_target || !systems || !rect->HasLayout()) return;
    const std::optional<glm::vec3> screen =
        systems->Render().WorldToScreenPoint(_target->GetTransform().Position() + _worldOffset);
    // A point behind the camera has no positive depth; the element then keeps its last place.
    if (screen && screen->z > 0.0f) rect->SetPivotInWindow(glm::vec2(*screen) + PixelOffset);
}

}  // namespace game
