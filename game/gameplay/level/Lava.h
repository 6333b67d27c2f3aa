#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/ragdoll/DamageSources.h"

namespace game {

// Lava: the limbs that take lava damage burn by DamagePerSec for every second they touch it.
class Lava : public engine::Component, public ILava {
public:
    static constexpr float kDefaultDamagePerSec = 25.0f;

    explicit Lava(float damagePerSec = kDefaultDamagePerSec) : _damagePerSec(damagePerSec) {}

    float DamagePerSec() const override { return _damagePerSec; }
    void SetDamagePerSec(float damagePerSec) { _damagePerSec = damagePerSec; }

private:
    float _damagePerSec;
};

}  // namespace game
