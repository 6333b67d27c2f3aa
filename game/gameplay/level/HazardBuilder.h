#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Scene.h"
#include "game/gameplay/level/PropsSettings.h"

namespace game {

// Builds the hazards. Lava is a glowing slab on the ground (its top at the origin) that burns the
// limbs touching it; tuning "damagePerSec" and "size" ([x, y, z]). A saw is a spinning blade on a
// post; tuning "damagePerSec" and "radius".
class HazardBuilder {
public:
    static engine::Entity& BuildLava(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                     const engine::ContentNode& tuning);
    static engine::Entity& BuildSaw(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                    const engine::ContentNode& tuning);
};

}  // namespace game
