/*
 * Starts up to two endless tweens on the entity's transform, one for rotation and one for
 * position, so they do not disturb each other. Both work from the pose found in OnStart, so the
 * model must be placed before then.
 */
#include "game/gameplay/level/PickupIdleAnimation.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {

void PickupIdleAnimation::OnStart() {
    engine::Transform& transform = GetTransform();
    engine::TweenSystem* tweens = engine::Tweens::SystemFor(GetEntity());
    if (!tweens) return;
    if (_spinSpeed != 0.0f) {
        // Whole turns, so each loop starts where the last one ended.
        const glm::quat start = transform.LocalRotation();
        const float direction = _spinSpeed > 0.0f ? 1.0f : -1.0f;
        engine::Transform* spun = &transform;
        // The sign is kept in direction, so the duration stays positive: 90 and -90 both take 4
        // seconds a turn, in opposite ways. The tween sees only lambdas, so SetTarget is what ties
        // it to this entity.
        tweens->To<float>([] { return 0.0f; },
                          [spun, start, direction](const float& degrees) {
                              spun->SetLocalRotation(start * glm::angleAxis(glm::radians(direction * degrees),
                                                                            glm::vec3(0.0f, 1.0f, 0.0f)));
                          },
                          360.0f, 360.0f / std::abs(_spinSpeed))
            .SetTarget(GetEntity())
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    if (_bobHeight > 0.0f) {
        // Yoyo runs back down the same path, so a full bob takes twice kBobSeconds, 1.6 seconds.
        engine::Tweens::DoLocalMove(transform, transform.LocalPosition() + glm::vec3(0.0f, _bobHeight, 0.0f), kBobSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

}  // namespace game
