#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace game {

// A procedural idle animation of a humanoid skeleton made of plain transforms (the animated copy
// the limbs of an enemy follow): the chest breathes, the head and arms sway; the legs stay
// straight. Bones are found by the humanoid's limb names below this entity and turned from the
// pose they were built in.
class HumanoidIdlePose : public engine::Component {
public:
    // Seconds into the cycle the animation starts at.
    explicit HumanoidIdlePose(float phase = 0.0f) : _phase(phase) {}

    void OnCreated() override;
    void OnFrame() override;
    // Poses the bones for a moment of the cycle (seconds).
    void Pose(float seconds);

private:
    struct Bone {
        engine::Ref<engine::Entity> entity;
        glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void Turn(const Bone& bone, float degrees, const glm::vec3& axis) const;

    float _phase;
    Bone _spine;
    Bone _head;
    Bone _upperArmLeft;
    Bone _upperArmRight;
    Bone _forearmLeft;
    Bone _forearmRight;
};

}  // namespace game
