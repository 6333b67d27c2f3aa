/*
 * Handles what the character's trigger touches: a skin to try on or a med kit. The skin is looked
 * for first and ends the handling, so one contact never does both. A skin goes to the
 * level-complete screen and the save manager, a kit's health to the health controller.
 */
#include "game/gameplay/player/PlayerTrigger.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/player/IMedKit.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/screens/LevelCompleteScreen.h"
#include "game/services/ads/InterstitialShower.h"

namespace game {

namespace {

// Passes over components that are already marked for destruction but still in the list, so a kit
// on its way out is not found again.
IMedKit* MedKitOn(const engine::Entity& entity) {
    for (const auto& component : entity.Components()) {
        if (component->IsDestroyRequested()) continue;
        if (auto* kit = engine::ComponentCast<IMedKit>(component.get())) return kit;
    }
    return nullptr;
}

}  // namespace

void PlayerTrigger::Construct(GameSaveManager& gameSaveManager, UIFacade& uiFacade) {
    _gameSaveManager = &gameSaveManager;
    _uiFacade = &uiFacade;
}

void PlayerTrigger::SetPlayerHealthController(PlayerHealthController& controller) { _playerHealthController = controller; }

void PlayerTrigger::OnCreated() {
    // A controller set beforehand is kept; the search through the parents is only a fallback.
    if (!_playerHealthController) {
        _playerHealthController = GetEntity().GetComponentInParent<PlayerHealthController>();
    }
}

void PlayerTrigger::OnTriggerBegin(engine::Collider& other) {
    if (auto* skin = other.GetEntity().GetComponent<SkinForTestParent>()) {
        PickUpSkin(*skin);
        return;
    }
    IMedKit* kit = MedKitOn(other.GetEntity());
    if (!kit) return;
    // The kit is given a point kMedKitLift above this trigger along world Y. It is read again for
    // its health count on the next line, so Apply must leave the object alive.
    kit->Apply(GetTransform().Position() + glm::vec3(0.0f, kMedKitLift, 0.0f));
    if (_playerHealthController) _playerHealthController->ApplyHealth(static_cast<float>(kit->HealthCount()));
    InterstitialShower::CheckPossibleToShowInterstitial("MedKit");
}

void PlayerTrigger::PickUpSkin(SkinForTestParent& pickup) {
    const SkinForTestUnit* unit = pickup.CurrentSkinForTestUnit();
    // A pickup already taken, or one with no current unit, is ignored, so touching it with several
    // colliders counts once.
    if (pickup.IsPickedUp() || !unit) return;
    // The id and type are copied, and the icon is used, before Pickup runs; nothing after that
    // call depends on the unit.
    const int id = unit->ID();
    const SkinType type = unit->SkinType();
    // The level-complete screen offers to keep the skin tried on.
    if (LevelCompleteScreen* screen = _uiFacade ? _uiFacade->GetLevelCompleteScreen() : nullptr) {
        screen->PickUpSkin(id, type, unit->Icon());
    }
    pickup.Pickup();
    if (_gameSaveManager) _gameSaveManager->TryOnSkin(id, type);
}

}  // namespace game
