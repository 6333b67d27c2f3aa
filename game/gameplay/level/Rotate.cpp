/*
 * Adds a small turn, scaled by the frame's time, to the local rotation each frame.
 */
#include "game/gameplay/level/Rotate.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

void Rotate::OnFrame() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 step = eulerAngles * speed * GetTime().DeltaTime();
    // Multiplying on the right applies the step in the object's own axes, not its parent's.
    transform.SetLocalRotation(transform.LocalRotation() * engine::Tweens::FromEulerDegrees(step));
}

}  // namespace game
