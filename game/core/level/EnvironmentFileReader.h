#pragma once

#include "engine/content/ContentAsset.h"
#include "game/core/level/EnvironmentFile.h"

namespace game {

// Reads an environment's content file. Every problem throws engine::ContentError naming the file
// and the field: a missing or mistyped field, an unknown field, a zero light direction, a negative
// intensity, a box without size, an environment without geometry, a non-finite number.
class EnvironmentFileReader {
public:
    static EnvironmentFile Read(const engine::ContentAsset& asset);

private:
    static EnvironmentLight ReadLight(const engine::ContentNode& node);
    static EnvironmentBox ReadBox(const engine::ContentNode& node, size_t index);
};

}  // namespace game
