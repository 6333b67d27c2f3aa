#pragma once

#include "engine/content/ContentAsset.h"
#include "engine/physics/ConfigurableJoint.h"

#include <filesystem>

namespace game {

// Reads a character content file (content/characters/...) with the nesting-depth limit every
// outside text gets. Throws engine::ContentError naming the file when it is missing or malformed.
engine::ContentAsset ReadContentFile(const std::filesystem::path& file);

// Reads a drive ({"spring": 500, "damper": 20, "maxForce": 1000}; damper and maxForce optional).
engine::JointDrive ReadJointDrive(const engine::ContentNode& node);

}  // namespace game
