#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

// A static box of an environment's geometry (ground, walls, rocks), centred on its position.
struct EnvironmentBox {
    std::string Name;
    glm::vec3 Position{0.0f};
    glm::vec3 Size{1.0f};  // world units
    float RotationY = 0.0f;  // degrees
    glm::vec4 Colour{1.0f};
};

// The sky behind the scene: one colour, or a gradient from the top colour to the horizon.
struct EnvironmentSky {
    glm::vec4 Colour{1.0f};
    std::optional<glm::vec4> Horizon;
};

struct EnvironmentLight {
    glm::vec3 Direction{0.0f, -1.0f, 0.0f};  // where the light shines to; normalised
    glm::vec3 Colour{1.0f};
    float Intensity = 1.0f;
    bool Shadows = true;
};

// An environment as its content file describes it.
struct EnvironmentFile {
    std::string Key;
    std::string Name;
    std::optional<EnvironmentSky> Sky;
    glm::vec3 Ambient{0.5f};
    EnvironmentLight DirectionalLight;
    std::vector<EnvironmentBox> Geometry;
};

}  // namespace game
