#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/player/MovementSettingsUnitBase.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/gameplay/player/PlayerMovementState.h"

#include <vector>

namespace game {

// Applies a movement state to every limb unit of the character (root and weapon included).
class MovementSettingsSwitcher : public engine::Component {
public:
    game::MovementSettingsUnitRoot* MovementSettingsUnitRoot() const { return _movementSettingsUnitRoot.Get(); }
    const std::vector<engine::Ref<MovementSettingsUnitBase>>& Units() const { return _ragdollSettingsUnits; }
    bool IsDisableGravity() const { return _isDisableGravity; }
    void SetDisableGravity(bool disable) { _isDisableGravity = disable; }

    // Finds the root unit when unset and collects every unit below; the list is replaced when it
    // is missing or its length differs.
    void Init();
    // Throws std::out_of_range (parameter "state") for a value that is no movement state.
    void SwitchUnitsSettings(PlayerMovementState state);

    void OnCreated() override { Init(); }

private:
    std::vector<engine::Ref<MovementSettingsUnitBase>> _ragdollSettingsUnits;
    engine::Ref<game::MovementSettingsUnitRoot> _movementSettingsUnitRoot;
    bool _isDisableGravity = true;
};

}  // namespace game
