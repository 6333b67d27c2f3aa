/*
 * Links the player's limbs to this controller and the controller to the health component, so that
 * damage can travel from a limb to the player's health.
 */
#include "game/gameplay/ragdoll/PlayerRagdollController.h"

#include "engine/core/Entity.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/ragdoll/PlayerRagdollCollider.h"

namespace game {

void PlayerRagdollController::SetPlayerHealthController(game::PlayerHealthController* controller) {
    _playerHealthController = controller;
}

void PlayerRagdollController::OnCreated() {
    // The base call comes first because it fills the limb list that the loop below walks.
    RagdollController::OnCreated();
    if (!_playerHealthController) {
        _playerHealthController = GetEntity().GetComponentInParent<game::PlayerHealthController>();
    }
    if (!_playerHealthController) {
        _playerHealthController = GetEntity().GetComponentInChildren<game::PlayerHealthController>(true);
    }
    for (const engine::Ref<RagdollCollider>& limb : RagdollColliders()) {
        // Limbs of another type are skipped.
        if (auto* playerLimb = dynamic_cast<PlayerRagdollCollider*>(limb.Get())) playerLimb->SetPlayerRagdollController(this);
    }
}

}  // namespace game
