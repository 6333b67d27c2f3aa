/*
 * Collects the movement units at and below its entity and passes a movement state on to them. Init
 * must have filled the list before a switch has any effect.
 */
#include "game/gameplay/player/MovementSettingsSwitcher.h"

#include "engine/core/Entity.h"

#include <stdexcept>

namespace game {

void MovementSettingsSwitcher::Init() {
    if (!_movementSettingsUnitRoot) {
        _movementSettingsUnitRoot = GetEntity().GetComponentInChildren<game::MovementSettingsUnitRoot>(true);
    }
    const std::vector<MovementSettingsUnitBase*> units = GetEntity().GetComponentsInChildren<MovementSettingsUnitBase>(true);
    if (units.size() != _ragdollSettingsUnits.size()) _ragdollSettingsUnits.assign(units.begin(), units.end());
}

void MovementSettingsSwitcher::SwitchUnitsSettings(PlayerMovementState state) {
    switch (state) {
        case PlayerMovementState::Move:
            for (const auto& unit : _ragdollSettingsUnits) {
                // The gravity flag is read at the switch, so changing it while moving takes effect
                // at the next Move.
                if (unit) unit->SetMoveSettings(_isDisableGravity);
            }
            return;
        case PlayerMovementState::Idle:
            for (const auto& unit : _ragdollSettingsUnits) {
                if (unit) unit->SetIdleSettings();
            }
            return;
    }
    // Both cases return, so only a value other than Move and Idle gets here.
    throw std::out_of_range("state");
}

}  // namespace game
