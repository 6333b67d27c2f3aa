#pragma once

#include "engine/json/JsonObjectText.h"

#include <vector>

namespace game {

// Common base of the records that have a file of their own.
struct BaseSaveData {
    // Top-level keys of the file that this version does not read (a newer version wrote them),
    // written back unchanged.
    std::vector<engine::JsonMemberText> UnknownKeys;

    friend bool operator==(const BaseSaveData&, const BaseSaveData&) = default;
};

}  // namespace game
