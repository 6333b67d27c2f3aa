#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Scene.h"
#include "game/gameplay/level/PropsSettings.h"

namespace game {

// Builds the level's breakable props from their settings and a level's tuning values, standing on
// the object's place (their origin at the bottom). Tuning: a box reads "strength",
// "minimumDamageThreshold" and "contains" ("Pickups/Key": a key that appears when it breaks), a
// chest "strength", "minimumDamageThreshold" and "coinsAmount", a crate "health", a barrel
// "explosionRadius", "explosionForce", "barrelDamage", "barrelActivationRadius" and
// "barrelActivationLimit". A bad value is a ContentError naming the level file and the field.
class PropBuilder {
public:
    static engine::Entity& BuildBox(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                    const engine::ContentNode& tuning);
    static engine::Entity& BuildChest(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                      const engine::ContentNode& tuning);
    static engine::Entity& BuildCrate(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                      const engine::ContentNode& tuning);
    static engine::Entity& BuildBarrel(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                       const engine::ContentNode& tuning);
};

}  // namespace game
