/*
 * Sways a skeleton with two sine waves of the game time. OnCreated records each bone's rest
 * rotation, and each frame Pose computes the angles afresh from the time and passes them to Turn,
 * so no error builds up.
 */
#include "game/gameplay/ragdoll/HumanoidIdlePose.h"

#include "engine/core/Time.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"

#include <cmath>

namespace game {

namespace {

// Idle cycle of about 3.5 s, with amplitudes in degrees.
constexpr float kBreathRate = 1.8f;  // radians per second
constexpr float kBreathDegrees = 3.0f;
constexpr float kHeadDegrees = 4.0f;
constexpr float kArmDegrees = 6.0f;
constexpr float kElbowDegrees = 12.0f;

}  // namespace

void HumanoidIdlePose::OnCreated() {
    engine::Transform& root = GetTransform();
    auto find = [&root](const char* name) {
        Bone bone;
        // A bone that is not found keeps a null entity, which Turn skips, so a partial skeleton
        // still animates.
        if (engine::Transform* found = SetupPhysicalBody::FindInChild(root, name)) {
            bone.entity = &found->GetEntity();
            bone.rest = found->LocalRotation();
        }
        return bone;
    };
    _spine = find(HumanoidBuilder::kSpine);
    _head = find(HumanoidBuilder::kHead);
    _upperArmLeft = find(HumanoidBuilder::kUpperArmLeft);
    _upperArmRight = find(HumanoidBuilder::kUpperArmRight);
    _forearmLeft = find(HumanoidBuilder::kForearmLeft);
    _forearmRight = find(HumanoidBuilder::kForearmRight);
}

void HumanoidIdlePose::OnFrame() { Pose(static_cast<float>(GetTime().GameTime()) + _phase); }

void HumanoidIdlePose::Turn(const Bone& bone, float degrees, const glm::vec3& axis) const {
    // The turn stands to the right of the rest rotation, so the axis is the bone's own, not its
    // parent's.
    if (bone.entity) bone.entity->GetTransform().SetLocalRotation(bone.rest * glm::angleAxis(glm::radians(degrees), axis));
}

void HumanoidIdlePose::Pose(float seconds) {
    const float breath = std::sin(seconds * kBreathRate);
    // Half the breathing rate, so the whole pose repeats only every second breath.
    const float sway = std::sin(seconds * kBreathRate * 0.5f);
    const glm::vec3 sideways(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    Turn(_spine, kBreathDegrees * breath, sideways);
    Turn(_head, kHeadDegrees * sway, forward);
    // The sum runs from 0 to 2, so the arm swings 0 to 12 degrees to one side of rest; the right
    // arm mirrors it.
    Turn(_upperArmLeft, kArmDegrees * (1.0f + breath), forward);
    Turn(_upperArmRight, -kArmDegrees * (1.0f + breath), forward);
    // The elbows stay bent between 8.4 and 15.6 degrees, and the opposite signs of sway make one
    // bend more as the other eases.
    Turn(_forearmLeft, -kElbowDegrees * (1.0f + 0.3f * sway), sideways);
    Turn(_forearmRight, -kElbowDegrees * (1.0f - 0.3f * sway), sideways);
}

}  // namespace game
