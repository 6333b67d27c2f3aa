#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"

namespace game {

// The body part an enemy's limb belongs to, as the limb sees it: where the limb's hits go.
// The enemy's EnemyBodyPart derives from it and sets itself on its limbs' EnemyRagdollColliders.
class RagdollBodyPart : public engine::Component {
public:
    // Damage without the strike rules (lava, explosions).
    virtual void ApplyDamage(float value) = 0;
    // A strike by the player's weapon or body: the contact carries its impulse.
    virtual void ApplyDamageFromPlayer(const engine::Contact& collision, float value) = 0;
};

}  // namespace game
