#pragma once

#include "engine/core/Scene.h"

namespace game {

// Builds the services root: one top-level object, kept across scenes, with the root behaviour, the
// app-open events, the attribution service, the consent dialog, the ad manager and its network watch.
// The scene's container (or its project context) must have the VexaroContext bound.
class VexaroRoot {
public:
    static constexpr const char* kEntityName = "Vexaro";

    static engine::Entity& Create(engine::Scene& scene);
};

}  // namespace game
