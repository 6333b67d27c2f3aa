#pragma once

#include "engine/content/ContentNode.h"
#include "engine/core/Scene.h"
#include "game/gameplay/level/PropsSettings.h"

namespace game {

// Builds the try-a-skin pickup ("Pickups/SkinForTest"): a trigger on the pickup layer holding a
// spinning model of every weapon or every body form the character has (a small statue for a
// body), of which the one offered shows. Tuning: "skinType" ("Weapon" or "Skin") and "id", the
// skin offered first; it must be one the character has a model for.
class SkinForTestBuilder {
public:
    static constexpr const char* kTemplateKey = "Pickups/SkinForTest";

    static engine::Entity& Build(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                 const engine::ContentNode& tuning);
};

}  // namespace game
