#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/ragdoll/DamageSources.h"

namespace game {

// A body of an enemy that hurts the player on contact, such as a fist: while active, by the
// contact's impulse times the multiplier, kept between the limits. On while the level is played;
// a melee enemy switches it off when the arm is lost or the enemy dies.
class EnemyDamagingCollider : public engine::Component, public IContactDamageSource {
public:
    bool IsActive() const override { return _isActive; }
    float MinValue() const override { return _minValue; }
    float MaxValue() const override { return _maxValue; }
    float Multiplier() const override { return _multiplier; }
    void SetLimits(float minValue, float maxValue, float multiplier) {
        _minValue = minValue;
        _maxValue = maxValue;
        _multiplier = multiplier;
    }

    void EnableCollider();
    void DisableCollider();
    // Off for good: later level starts leave it off.
    void DisableForGood();

    void OnCreated() override;

private:
    float _minValue = 0.0f;
    float _maxValue = 10.0f;
    float _multiplier = 1.0f;
    bool _isActive = false;
    bool _isLost = false;
};

}  // namespace game
