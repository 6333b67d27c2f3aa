/*
 * Maps sprite keys to what they draw, starting with one entry per built-in shape and letting later
 * additions replace any of them.
 */
#include "engine/render/SpriteCatalog.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& SpriteCatalog::Shapes() {
    // The position gives the shader code, from Circle at 1 to Swords at 11, so reordering changes
    // what is drawn.
    static const std::vector<std::string> shapes = {"Circle", "RoundedRect", "Ring",  "Heart", "Coin",  "Block",
                                                    "Key",    "Vignette",    "Skull", "Chest", "Swords"};
    return shapes;
}

bool SpriteCatalog::IsShape(const std::string& name) {
    const auto& shapes = Shapes();
    return std::find(shapes.begin(), shapes.end(), name) != shapes.end();
}

SpriteCatalog::SpriteCatalog() {
    for (const std::string& shape : Shapes()) _sprites[shape] = SpriteDef{shape, 0};
}

void SpriteCatalog::Add(const std::string& key, SpriteDef sprite) { _sprites[key] = std::move(sprite); }

const SpriteDef* SpriteCatalog::Find(const std::string& key) const {
    auto found = _sprites.find(key);
    // std::map keeps its entries in place, so this pointer survives later Adds; replacing the same
    // key changes what it points at.
    return found == _sprites.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteCatalog::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_sprites.size());
    for (const auto& [key, sprite] : _sprites) keys.push_back(key);
    return keys;
}

}  // namespace engine
