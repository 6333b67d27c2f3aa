#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Scene.h"
#include "game/gameplay/level/PropsSettings.h"

namespace game {

// Builds the pickups from their settings and a level's tuning values: a trigger on the pickup
// layer at the object's place, a model above it and a burst played when taken. Tuning: coins,
// gems and blocks read "amount", med kits "heal"; a key "carrier" (the name of the enemy that
// carries it over its head) and "height" (over the carrier's hip, 1.1). A bad value is a
// ContentError naming the level file and the field.
class PickupBuilder {
public:
    static engine::Entity& BuildCoin(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                     const engine::ContentNode& tuning);
    static engine::Entity& BuildGem(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                    const engine::ContentNode& tuning);
    // A block lying in the level: a gem that looks like the blocks enemies drop.
    static engine::Entity& BuildBlock(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                      const engine::ContentNode& tuning);
    static engine::Entity& BuildKey(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                    const engine::ContentNode& tuning);
    static engine::Entity& BuildMedKit(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                       const engine::ContentNode& tuning);
};

}  // namespace game
