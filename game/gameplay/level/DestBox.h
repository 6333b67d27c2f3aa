#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/sequence/Sequence.h"

#include <vector>

namespace engine {
struct Contact;
}

namespace game {

// A crate that falls apart: every contact takes its impulse off the health, and at none left the
// crate gives up its body, swaps its intact model for loose pieces and clears the debris away two
// seconds later, one piece after another.
class DestBox : public engine::Component {
public:
    static constexpr float kDefaultHealth = 50.0f;
    static constexpr double kDebrisDelaySeconds = 2.0;

    void SetParts(engine::Entity& base, engine::Entity& other, const std::vector<engine::Entity*>& others);
    float Health() const { return _health; }
    void SetHealth(float health) { _health = health; }
    bool IsBroken() const { return _broken; }

    void TakeHit(float impulse);

    void OnCreated() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void Break();
    engine::Sequence RemoveDebris();

    engine::Ref<engine::Entity> _base;
    engine::Ref<engine::Entity> _other;
    std::vector<engine::Ref<engine::Entity>> _others;
    float _health = kDefaultHealth;
    bool _broken = false;
};

}  // namespace game
