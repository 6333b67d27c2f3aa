#pragma once

#include "game/gameplay/level/DestructibleObject.h"

namespace engine {
struct Contact;
}

namespace game {

// A breakable box. Each contact that begins with an object of a breaking layer and pushes harder
// than the threshold takes its impulse off the strength; at none left the box breaks.
class Box : public DestructibleObject {
public:
    static constexpr float kDefaultStrength = 50.0f;
    static constexpr float kDefaultMinimumDamageThreshold = 10.0f;

    float Strength() const { return _strength; }
    void SetStrength(float strength) { _strength = strength; }
    float MinimumDamageThreshold() const { return _minimumDamageThreshold; }
    void SetMinimumDamageThreshold(float impulse) { _minimumDamageThreshold = impulse; }

    // One strike of this impulse length (newton seconds).
    void TakeHit(float impulse);

    void OnContactBegin(const engine::Contact& contact) override;

private:
    float _strength = kDefaultStrength;
    float _minimumDamageThreshold = kDefaultMinimumDamageThreshold;
};

}  // namespace game
