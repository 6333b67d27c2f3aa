#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/ragdoll/RagdollBodyPart.h"
#include "game/gameplay/ragdoll/RagdollCollider.h"

#include <cstdint>

namespace game {

// A limb of an enemy. A contact that begins with an object on one of the layers of the mask (the
// player's weapon and body) is a strike, passed to the limb's body part with the base value;
// lava burns the limb when it takes lava damage. With no body part set, hits go nowhere.
class EnemyRagdollCollider : public RagdollCollider {
public:
    static constexpr float kStrikeBaseValue = 20.0f;

    uint32_t ApplyDamageLayers() const { return _applyDamageLayers; }
    void SetApplyDamageLayers(uint32_t layerMask) { _applyDamageLayers = layerMask; }
    RagdollBodyPart* EnemyBodyPart() const { return _enemyBodyPart.Get(); }
    void SetEnemyBodyPart(RagdollBodyPart* part) { _enemyBodyPart = part; }

    void ApplyDamage(float value) override;
    void ApplyDamageFromPlayer(const engine::Contact& collision, float value);

    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;

private:
    uint32_t _applyDamageLayers = 0;
    engine::Ref<RagdollBodyPart> _enemyBodyPart;
};

}  // namespace game
