#pragma once

#include "engine/core/Component.h"

namespace game {

// A procedural idle animation of a humanoid skeleton made of plain transforms (the animated copy
// the limbs of an enemy follow): the chest breathes, the head and arms sway; the legs stay
// straight. Bones are found by the humanoid's limb names below this entity.
class HumanoidIdlePose : public engine::Component {
public:
    // Seconds into the cycle the animation starts at.
    explicit HumanoidIdlePose(float phase = 0.0f) : _phase(phase) {}

    void OnFrame() override;
    // Poses the bones for a moment of the cycle (seconds).
    void Pose(float seconds);

private:
    float _phase;
};

}  // namespace game
