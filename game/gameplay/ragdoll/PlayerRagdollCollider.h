#pragma once

#include "game/gameplay/ragdoll/RagdollCollider.h"

namespace game {

class GameSaveManager;
class PlayerRagdollController;

// A limb of the player's character and the entry of all damage the player takes. A contact that
// begins with an active enemy weapon or damaging collider hurts by the contact's impulse (clamped
// by the source's limits); lava burns the limb on every contact report when it takes lava damage.
// ApplyDamage scales the raw damage by the level and the enemies' difficulty factor and hands it
// to the character's PlayerHealthController.
class PlayerRagdollCollider : public RagdollCollider {
public:
    void Construct(GameSaveManager& gameSaveManager);

    PlayerRagdollController* GetPlayerRagdollController() const { return _playerRagdollController.Get(); }
    void SetPlayerRagdollController(PlayerRagdollController* controller);

    void ApplyDamage(float value) override;
    // What ApplyDamage passes on for a raw value: raw + raw * OverallLevel * EnemyDamageBoost.
    float ScaledDamage(float value) const;

    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;

private:
    GameSaveManager* _gameSaveManager = nullptr;
    engine::Ref<PlayerRagdollController> _playerRagdollController;
};

}  // namespace game
