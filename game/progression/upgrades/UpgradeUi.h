#pragma once

#include "engine/core/Entity.h"

namespace game {

class UiFactory;
class UpgradeStatsSystem;

// Fills the main menu's three upgrade places (entities named "HealthUpgradePlace",
// "DamageUpgradePlace" and "CoinUpgradePlace" under `row`) with the upgrade buttons, and puts the
// UpgradeStatsSystem that runs them on the row.
UpgradeStatsSystem& BuildUpgradeButtons(UiFactory& factory, engine::Entity& row);

}  // namespace game
