#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <string>

namespace game {

class EnemyFacade;

// A pickup an enemy carries: it hangs over the enemy's hip while the enemy lives and stays where it
// was when the enemy dies. It can be taken off the enemy at any time, by a blow that passes through it.
class CarriedPickup : public engine::Component {
public:
    // World units over the carrier's hip.
    static constexpr float kDefaultHeight = 1.1f;

    // The carrier's name under the level's root.
    std::string Carrier;
    float Height = kDefaultHeight;

    // The carrier, once found.
    const EnemyFacade* CarrierFacade() const { return _carrier.Get(); }

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<EnemyFacade> _carrier;
};

}  // namespace game
