/*
 * Turns contacts on a player's limb into damage and passes it through the ragdoll controller to
 * the health controller. Weapon hits count once, when a contact begins, while lava counts on begin
 * and on every stay. Both paths end in ApplyDamage, so both are scaled there.
 */
#include "game/gameplay/ragdoll/PlayerRagdollCollider.h"

#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/ragdoll/DamageSources.h"
#include "game/gameplay/enemy/EnemyStats.h"
#include "game/gameplay/ragdoll/PlayerRagdollController.h"
#include "game/persistence/GameSaveManager.h"

#include <algorithm>

namespace game {

void PlayerRagdollCollider::Construct(GameSaveManager& gameSaveManager) { _gameSaveManager = &gameSaveManager; }

void PlayerRagdollCollider::SetPlayerRagdollController(PlayerRagdollController* controller) {
    _playerRagdollController = controller;
}

// With value 10, level 5 and a boost of 0.1 the result is 10 + 10 * 5 * 0.1 = 15. Before Construct
// the level counts as 0 and the value comes back unchanged.
float PlayerRagdollCollider::ScaledDamage(float value) const {
    const float overallLevel = _gameSaveManager ? static_cast<float>(_gameSaveManager->OverallLevel()) : 0.0f;
    return value + value * overallLevel * EnemyStats::EnemyDamageBoost(GetWorld());
}

void PlayerRagdollCollider::ApplyDamage(float value) {
    PlayerRagdollController* controller = _playerRagdollController.Get();
    PlayerHealthController* health = controller ? controller->PlayerHealthController() : nullptr;
    if (health) health->ApplyDamage(ScaledDamage(value));
}

void PlayerRagdollCollider::OnContactBegin(const engine::Contact& contact) {
    for (const IContactDamageSource* source : FindOnOther<IContactDamageSource>(contact)) {
        if (!source->IsActive()) continue;
        // Limits authored the wrong way round give the maximum rather than undefined clamping.
        const float raw = std::max(contact.ImpulseMagnitude() * source->Multiplier(), source->MinValue());
        // An impulse of 40 with multiplier 0.5 gives 20, which a maximum of 15 cuts to 15. Each
        // active source deals its own damage.
        ApplyDamage(std::min(raw, source->MaxValue()));
    }
    ApplyLavaDamage(contact);
}

void PlayerRagdollCollider::OnContactStay(const engine::Contact& contact) { ApplyLavaDamage(contact); }

}  // namespace game
