/*
 * Layers fighting turns over the animated skeleton each frame: first the facing on the root, then
 * the held bones, then any running swing. The held and swing turns multiply the rotation a bone
 * already has, so they would pile up if the idle pose did not rewrite those bones between frames.
 */
#include "game/gameplay/enemy/FightPose.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"

#include <algorithm>
#include <cmath>

namespace game {

void FightPose::Hold(const std::string& bone, const glm::vec3& eulerDegrees) {
    _held[bone] = engine::Tweens::FromEulerDegrees(eulerDegrees);
}

void FightPose::SetSwingBones(std::string upperArm, std::string forearm) {
    _upperArm = std::move(upperArm);
    _forearm = std::move(forearm);
}

// Refusing zero or negative seconds also protects OnFrame, which divides by the length.
bool FightPose::Swing(float seconds) {
    if (IsSwinging() || _upperArm.empty() || seconds <= 0.0f) return false;
    _swingSeconds = _swingLeft = seconds;
    return true;
}

// Takes the finished share of the swing, 0 to 1: eases into the wind-up, crosses to the slash
// angle at an even rate, then returns to 0. Halfway through the wind-up t is 0.5, giving 0.75 of
// its angle.
float FightPose::SwingDegrees(float done) {
    if (done < kSlashStart) {
        const float t = done / kSlashStart;
        return kWindUpDegrees * t * (2.0f - t);
    }
    const float slashEnd = kSlashStart + 0.2f;
    if (done < slashEnd) {
        const float t = (done - kSlashStart) / (slashEnd - kSlashStart);
        return kWindUpDegrees + (kSlashDegrees - kWindUpDegrees) * t;
    }
    const float t = (done - slashEnd) / (1.0f - slashEnd);
    return kSlashDegrees * (1.0f - t);
}

void FightPose::Turn(const std::string& bone, const glm::quat& turn) {
    if (engine::Transform* found = SetupPhysicalBody::FindInChild(GetTransform(), bone)) {
        // Multiplying on the right turns the bone about its own axes.
        found->SetLocalRotation(found->LocalRotation() * turn);
    }
}

void FightPose::OnFrame() {
    // The root bone is not animated by the idle pose: only the facing turns it.
    if (engine::Transform* root = SetupPhysicalBody::FindInChild(GetTransform(), HumanoidBuilder::kHip)) {
        root->SetLocalRotation(glm::angleAxis(_facing, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    for (const auto& [bone, turn] : _held) Turn(bone, turn);
    if (!IsSwinging()) return;
    _swingLeft = std::max(0.0f, _swingLeft - GetTime().DeltaTime());
    // With 0.1 s left of a 0.5 s swing this is 0.8.
    const float done = 1.0f - _swingLeft / _swingSeconds;
    const float degrees = SwingDegrees(done);
    const glm::vec3 sideways(1.0f, 0.0f, 0.0f);
    Turn(_upperArm, glm::angleAxis(glm::radians(degrees), sideways));
    // The elbow bends while winding up and straightens into the slash.
    if (!_forearm.empty()) Turn(_forearm, glm::angleAxis(glm::radians(degrees * 0.4f), sideways));
}

}  // namespace game
