#pragma once

#include "engine/core/Component.h"

namespace game {

class GameSaveManager;
class PlayerHealthController;
class SkinForTestParent;
class UIFacade;

// The character's pick-up volume: a med kit that enters it flies to just above it and heals the
// character, and the pacing of interstitials hears of it. A try-a-skin pickup puts its skin on the
// character for the level and tells the level-complete screen, which offers to keep it.
class PlayerTrigger : public engine::Component {
public:
    // World units above the trigger where a taken med kit flies to.
    static constexpr float kMedKitLift = 2.0f;

    void Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade);
    void SetPlayerHealthController(PlayerHealthController& controller);

    void OnCreated() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    void PickUpSkin(SkinForTestParent& pickup);

    GameSaveManager* _gameSaveManager = nullptr;
    UIFacade* _uiFacade = nullptr;
    engine::Ref<PlayerHealthController> _playerHealthController;
};

}  // namespace game
