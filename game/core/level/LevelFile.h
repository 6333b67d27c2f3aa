#pragma once

#include "engine/content/ContentAsset.h"
#include "engine/content/ContentNode.h"
#include "game/core/level/EnvironmentData.h"
#include "game/core/level/LevelType.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One object a level places: a template key ("Enemies/Swordsman"), where it stands relative to
// the level's root, and the tuning values handed to the template.
struct PlacedObject {
    std::string Template;
    std::string Name;
    glm::vec3 Position{0.0f};
    float RotationY = 0.0f;  // degrees about the up axis
    glm::vec3 Scale{1.0f};
    std::optional<engine::ContentNode> Tuning;  // an object; it reads from the level's document
};

// An in-scene ad placement of a level: a board of the given size (world units).
struct AdPlacementSpot {
    glm::vec3 Position{0.0f};
    float RotationY = 0.0f;
    glm::vec2 Size{1.0f};
};

// A level as its content file describes it.
struct LevelFile {
    std::string Key;
    std::string Name;
    LevelType Type = LevelType::Default;
    std::optional<EnvironmentData> CustomEnvironment;
    PlacedObject Player;
    std::vector<PlacedObject> Objects;
    std::vector<AdPlacementSpot> AdPlacements;
    // Keeps the document the tuning nodes read from.
    std::shared_ptr<const engine::ContentAsset> Source;
};

}  // namespace game
