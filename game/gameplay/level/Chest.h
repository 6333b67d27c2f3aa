#pragma once

#include "engine/sequence/Sequence.h"
#include "game/gameplay/level/DestructibleObject.h"

namespace engine {
struct Contact;
}

namespace game {

class UIFacade;

// A treasure chest standing in the level. It breaks like a box: each contact that begins with an
// object of a breaking layer and pushes harder than the threshold takes its impulse off the
// strength. Half a second after it breaks, the gameplay screen's reward popup offers its coins
// for a rewarded video, and the game stands still while the popup is open.
class Chest : public DestructibleObject {
public:
    static constexpr float kDefaultStrength = 50.0f;
    static constexpr float kDefaultMinimumDamageThreshold = 10.0f;
    static constexpr double kDefaultCoinsAmount = 100.0;
    // Game seconds from the break to the reward popup.
    static constexpr double kRewardPopupDelay = 0.5;

    void Construct(AudioSourceManager& audioSourceManager, UIFacade& uiFacade);

    float Strength() const { return _strength; }
    void SetStrength(float strength) { _strength = strength; }
    float MinimumDamageThreshold() const { return _minimumDamageThreshold; }
    void SetMinimumDamageThreshold(float impulse) { _minimumDamageThreshold = impulse; }
    double CoinsAmount() const { return _coinsAmount; }
    void SetCoinsAmount(double coins) { _coinsAmount = coins; }

    // One strike of this impulse length (newton seconds).
    void TakeHit(float impulse);

    void OnContactBegin(const engine::Contact& contact) override;

private:
    engine::Sequence ShowRewardSequence();

    UIFacade* _uiFacade = nullptr;
    float _strength = kDefaultStrength;
    float _minimumDamageThreshold = kDefaultMinimumDamageThreshold;
    double _coinsAmount = kDefaultCoinsAmount;
};

}  // namespace game
