#pragma once

#include "engine/core/Scene.h"
#include "game/core/level/EnvironmentData.h"
#include "game/core/level/EnvironmentFile.h"

namespace game {

// Makes an environment under one root carrying the EnviromentFacade: its directional light and its
// static boxes (drawn, and solid for physics), and gives the scene its sky and ambient light.
class EnvironmentBuilder {
public:
    static constexpr const char* kLightName = "DirectionalLight";

    // The root is named after the record, so that a level using the same record keeps it.
    static engine::Entity& Build(const EnvironmentFile& environment, const EnvironmentData& record,
                                 engine::Scene& scene, engine::Transform* parent);
    // The sky and ambient light go to the renderer, when the world has one.
    static void ApplyLook(engine::World& world, const EnvironmentFile& environment);

private:
    static void BuildLight(const EnvironmentLight& light, engine::Scene& scene, engine::Entity& root);
    static void BuildBox(const EnvironmentBox& box, engine::Scene& scene, engine::Entity& root);
};

}  // namespace game
