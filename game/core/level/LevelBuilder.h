#pragma once

#include "engine/content/Templates.h"
#include "engine/core/Scene.h"
#include "game/core/level/LevelFile.h"

namespace game {

// Makes a level's objects under one root carrying the LevelFacade, all in one batch. An object
// whose template is registered is made from it with its tuning values; any other stands as a
// placeholder with its name and place, so levels load before every template exists.
class LevelBuilder {
public:
    static constexpr const char* kAdPlacementsName = "AdPlacements";

    // The root is named after the level ("Tutorial_01").
    static engine::Entity& Build(const LevelFile& level, const engine::Templates& templates, engine::Scene& scene,
                                 engine::Transform* parent);

private:
    static void Place(const LevelFile& level, const PlacedObject& object, const engine::Templates& templates,
                      engine::Scene& scene, engine::Transform& root);
    static void BuildAdPlacements(const LevelFile& level, engine::Scene& scene, engine::Entity& root);
};

}  // namespace game
