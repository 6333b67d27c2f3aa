#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// A screen size and the vertical offset the elements marked adaptive take on it (notches, tall phones).
class ResolutionPosYTuple {
public:
    ResolutionPosYTuple(float width, float height, float posY) : _width(width), _height(height), _posY(posY) {}

    float Width() const { return _width; }
    float Height() const { return _height; }
    float PosY() const { return _posY; }

private:
    float _width;
    float _height;
    float _posY;
};

// The per-resolution offsets, read from content ("ui/ResolutionConfig.json").
class ResolutionConfig {
public:
    static constexpr const char* kDefaultFile = "ui/ResolutionConfig.json";

    ResolutionConfig() = default;
    explicit ResolutionConfig(std::vector<ResolutionPosYTuple> tuples) : _resolutionPosYTuples(std::move(tuples)) {}

    // Throws engine::ContentError naming the file and field on a bad document.
    static ResolutionConfig Read(const engine::ContentNode& root);
    // Reads the file; on any problem logs the error and returns an empty config (no offsets).
    static ResolutionConfig Load(const std::filesystem::path& file);
    static ResolutionConfig LoadDefault();

    const std::vector<ResolutionPosYTuple>& Tuples() const { return _resolutionPosYTuples; }
    // The first tuple whose width and height are each within a pixel of the screen's, if any.
    const ResolutionPosYTuple* Match(float screenWidth, float screenHeight) const;

private:
    std::vector<ResolutionPosYTuple> _resolutionPosYTuples;
};

}  // namespace game
