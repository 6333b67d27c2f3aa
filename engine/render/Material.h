#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// Surface look shared by every renderer that uses it. Changing a shared material changes all of
// them; a renderer's own colour override changes only that renderer.
struct Material {
    std::string Name = "Default";
    glm::vec4 BaseColour{1.0f};

    static std::shared_ptr<Material> Create(glm::vec4 baseColour, std::string name = "Material") {
        return std::make_shared<Material>(Material{std::move(name), baseColour});
    }
};

}  // namespace engine
