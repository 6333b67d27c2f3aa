#pragma once

#include "game/gameplay/enemy/EnemyWeapon.h"
#include "game/gameplay/ragdoll/DamageSources.h"

namespace game {

// A blade or club in an enemy's hand. While active, a contact with the player's body hurts by the
// contact's impulse times the multiplier, kept between the limits. Active while the level is
// played; a weapon that was let go (its arm cut off, its holder dead) stays off for good.
class EnemyMeleeWeapon : public EnemyWeapon, public IContactDamageSource {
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

    void EnableWeapon();
    void DisableWeapon();
    void Destroy() override;

    void OnCreated() override;

private:
    float _minValue = 0.0f;
    float _maxValue = 10.0f;
    float _multiplier = 1.0f;
    bool _isActive = false;
    bool _isDestroyed = false;
};

}  // namespace game
