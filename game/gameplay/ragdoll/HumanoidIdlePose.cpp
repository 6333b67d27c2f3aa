#include "game/gameplay/ragdoll/HumanoidIdlePose.h"

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"
#include "game/gameplay/ragdoll/SetupPhysicalBody.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {

namespace {

// Idle cycle of about 3.5 s, with amplitudes in degrees.
constexpr float kBreathRate = 1.8f;  // radians per second
constexpr float kBreathDegrees = 3.0f;
constexpr float kHeadDegrees = 4.0f;
constexpr float kArmDegrees = 6.0f;
constexpr float kElbowDegrees = 12.0f;

void Turn(engine::Transform& root, const char* name, float degrees, const glm::vec3& axis) {
    if (engine::Transform* bone = SetupPhysicalBody::FindInChild(root, name)) {
        bone->SetLocalRotation(glm::angleAxis(glm::radians(degrees), axis));
    }
}

}  // namespace

void HumanoidIdlePose::OnFrame() { Pose(static_cast<float>(GetTime().GameTime()) + _phase); }

void HumanoidIdlePose::Pose(float seconds) {
    const float breath = std::sin(seconds * kBreathRate);
    const float sway = std::sin(seconds * kBreathRate * 0.5f);
    const glm::vec3 sideways(1.0f, 0.0f, 0.0f);
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    engine::Transform& root = GetTransform();
    Turn(root, HumanoidBuilder::kSpine, kBreathDegrees * breath, sideways);
    Turn(root, HumanoidBuilder::kHead, kHeadDegrees * sway, forward);
    Turn(root, HumanoidBuilder::kUpperArmLeft, kArmDegrees * (1.0f + breath), forward);
    Turn(root, HumanoidBuilder::kUpperArmRight, -kArmDegrees * (1.0f + breath), forward);
    Turn(root, HumanoidBuilder::kForearmLeft, -kElbowDegrees * (1.0f + 0.3f * sway), sideways);
    Turn(root, HumanoidBuilder::kForearmRight, -kElbowDegrees * (1.0f - 0.3f * sway), sideways);
}

}  // namespace game
