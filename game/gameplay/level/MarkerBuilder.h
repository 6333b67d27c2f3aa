#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Scene.h"
#include "game/gameplay/level/PropsSettings.h"

namespace game {

// Builds the level's markers and pins. "Props/Fight_1x1" is the post of a one-on-one fight; tuning
// "pinned" (the name of the level object to hold, required), "part" (its body part, "Hip") and
// "play" (metres of play, 0.25). "Markers/DeathTrigger" is a trigger volume; tuning "size"
// ([x, y, z], its bottom at the origin). "Markers/Boost" holds a boost offer; tuning "level",
// "multiplier" and "price". A bad value is a ContentError naming the level file and the field.
class MarkerBuilder {
public:
    static engine::Entity& BuildFight1x1(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                         const engine::ContentNode& tuning);
    static engine::Entity& BuildDeathTrigger(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                             const engine::ContentNode& tuning);
    static engine::Entity& BuildBoost(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                      const engine::ContentNode& tuning);
};

}  // namespace game
