#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// What a sprite key draws: one of the UI renderer's built-in shapes, or a glyph of the icon font
// (a private-use codepoint) with the shape drawn in its place when no icon font is found.
struct SpriteDef {
    std::string Shape;  // a name of Shapes(); empty: a plain quad
    uint32_t Icon = 0;  // 0: no icon glyph
};

// The sprite keys the UI may name. Every built-in shape is a key of its own ("Circle"); more keys
// are added from authored data ("Icons/Chest" -> shape "Chest", "Pause" -> an icon glyph).
class SpriteCatalog {
public:
    SpriteCatalog();

    // The shapes the UI renderer draws, in the order of their shader codes (from 1).
    static const std::vector<std::string>& Shapes();
    static bool IsShape(const std::string& name);

    // Replaces a key of the same name.
    void Add(const std::string& key, SpriteDef sprite);
    const SpriteDef* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;

private:
    std::map<std::string, SpriteDef, std::less<>> _sprites;
};

}  // namespace engine
