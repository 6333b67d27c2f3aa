#pragma once

#include "engine/core/Component.h"

namespace game {

// The idle look of a pickup's model: it spins about its up axis and bobs up and down, from its
// first frame until its tweens are killed (when the pickup is collected).
class PickupIdleAnimation : public engine::Component {
public:
    PickupIdleAnimation(float spinDegreesPerSecond, float bobHeight)
        : _spinSpeed(spinDegreesPerSecond), _bobHeight(bobHeight) {}

    static constexpr float kBobSeconds = 0.8f;

    void OnStart() override;

private:
    float _spinSpeed;
    float _bobHeight;
};

}  // namespace game
