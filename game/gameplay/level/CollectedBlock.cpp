/*
 * Runs the flight of one dropped block as nested coroutines: Play awaits Burst, then Homing, then
 * pays and destroys the block's own entity. The two stages share the tween handles that Burst
 * fills and Homing kills, so Homing has to come second. The target and the save manager are held
 * through Refs and tested before use, because either may be gone when the flight resumes.
 */
#include "game/gameplay/level/CollectedBlock.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/persistence/GameSaveManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace game {

engine::Sequence CollectedBlock::Play(engine::Transform& target, GameSaveManager& gameSaveManager) {
    engine::Ref<engine::Entity> targetEntity(target.GetEntity());
    engine::Ref<GameSaveManager> saveManager(gameSaveManager);
    co_await Burst();
    co_await Homing(targetEntity);
    _paid = true;
    if (GameSaveManager* manager = saveManager.Get()) manager->AddCurrency(CurrencyType::Hard, kBlockValue);
    GetEntity().Destroy();
}

engine::Sequence CollectedBlock::Burst() {
    engine::Random& random = GetWorld().GetRandom();
    engine::Transform& transform = GetTransform();
    const float burstSeconds = random.Range(0.3f, 1.25f);
    transform.SetLocalScale(glm::vec3(0.0f));
    // Growth and burst draw their times separately. With a burst of 0.3 s and a growth of 1.0 s,
    // the block is still growing when Homing begins.
    _scaleTween = engine::Tweens::DoScale(transform, kBurstScale, random.Range(0.5f, 1.0f));
    const glm::vec3 offset(random.Range(-2.0f, 1.0f), random.Range(0.0f, 2.0f), random.Range(1.0f, 2.0f));
    _jumpTween = engine::Tweens::DoJump(transform, transform.Position() + offset, random.Range(0.0f, 3.0f), 1, burstSeconds);
    const glm::vec3 angles(random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
    engine::Tweens::DoRotate(transform, angles, random.Range(0.5f, 2.0f));
    co_await engine::Wait(burstSeconds);
}

engine::Sequence CollectedBlock::Homing(engine::Ref<engine::Entity> target) {
    engine::Transform& transform = GetTransform();
    const float homingSeconds = GetWorld().GetRandom().Range(0.3f, 0.75f);
    // The jump ends with the burst's wait; landing it now keeps its last step from moving the block.
    _jumpTween.Kill(true);
    const glm::vec3 start = transform.Position();
    glm::vec3 end = target ? target->GetTransform().Position() : start;
    bool shrinking = false;
    float passed = 0.0f;
    // The position is set before the time is tested, so the last pass runs with the factor clamped
    // to 1 and puts the block exactly on the target. The end point is read again each frame to
    // follow a moving target: 0.25 s into a 0.5 s flight the block is halfway between its start
    // and the target's present position.
    while (true) {
        if (target) end = target->GetTransform().Position();
        transform.SetPosition(glm::mix(start, end, std::min(1.0f, passed / homingSeconds)));
        if (passed >= homingSeconds) break;
        co_await engine::NextFrame();
        passed += GetTime().DeltaTime();
        if (!shrinking && passed > homingSeconds * 0.5f) {
            shrinking = true;
            // The grow tween of the burst may still run; the shrink replaces it.
            _scaleTween.Kill();
            _scaleTween = engine::Tweens::DoScale(transform, 0.0f, homingSeconds * 0.5f);
        }
    }
}

}  // namespace game
