#pragma once

#include "game/gameplay/ragdoll/RagdollController.h"

namespace game {

class PlayerHealthController;

// The body controller of the player's character: every limb's damage reaches its one
// PlayerHealthController (found on the character, above or below the controller, when unset).
class PlayerRagdollController : public RagdollController {
public:
    game::PlayerHealthController* PlayerHealthController() const { return _playerHealthController.Get(); }
    void SetPlayerHealthController(game::PlayerHealthController* controller);

    void OnCreated() override;

private:
    engine::Ref<game::PlayerHealthController> _playerHealthController;
};

}  // namespace game
