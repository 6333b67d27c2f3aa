#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace game {

// On a body's root: when it starts, switches collisions off between every pair of colliders below
// it (inactive ones included, such as the weapon models not worn), so the body's own limbs pass
// through each other while they still collide with everything else.
class IgnoreCollisionInChild : public engine::Component {
public:
    // Collects the colliders below; keeps the list when the count is the same, replacing the
    // entries that differ.
    void Init();
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

    void OnCreated() override;
    void OnStart() override;

private:
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

}  // namespace game
