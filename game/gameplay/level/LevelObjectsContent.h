#pragma once

#include "engine/content/Templates.h"

namespace game {

// Registers the level objects' templates ("Pickups/Coin", "Pickups/Gem", "Pickups/Block",
// "Pickups/Key", "Pickups/MedKit", "Props/Box", "Props/Chest", "Props/Crate", "Props/Barrel",
// "Props/Fight_1x1", the hazards "Hazards/Lava", "Hazards/Saw" and the markers
// "Markers/DeathTrigger", "Markers/Boost") and adds the game scene's object pools: "BloodExplosion", and
// "CoinPrefabs", "GemPrefabs" and "KeyPrefabs" for pickups made while playing.
void RegisterLevelObjectsContent(engine::Templates& templates);

// The game scene's object pools, made when the scene has none yet, with the level objects' pools.
void AddLevelObjectPools(engine::Scene& scene);

}  // namespace game
