#pragma once

#include "engine/content/ContentNode.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A loaded content file: its key ("Levels/Level_01"), its name (the key's last part, "Level_01"),
// the file it came from and the parsed document.
struct ContentAsset {
    std::string Key;
    std::string Name;
    std::filesystem::path Path;
    nlohmann::ordered_json Document;

    // The document's root, for reads whose errors name this file.
    ContentNode Root() const { return ContentNode(Document, Path.string()); }
};

}  // namespace engine
