#pragma once

#include "engine/render/MeshShape.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ContentNode;
}

namespace game {

// One shape of a model: a box, sphere, cylinder or capsule with its place, turn and colour, in the
// space of the object it belongs to (world units, degrees).
struct MetaModelPart {
    engine::MeshShape Shape = engine::MeshShape::Box(glm::vec3(1.0f));
    glm::vec3 Position{0.0f};
    glm::vec3 RotationDegrees{0.0f};
    glm::vec4 Colour{0.7f, 0.7f, 0.7f, 1.0f};
};

// One piece of furniture: where it stands in its room, the two looks it can be built in and the
// box a tap on it selects it by.
struct MetaFurnitureLayout {
    int Id = 0;
    std::string Name;
    glm::vec3 Position{0.0f};
    float RotationY = 0.0f;
    glm::vec3 SelectSize{1.0f};
    std::vector<MetaModelPart> Base;
    std::vector<MetaModelPart> Premium;
};

// One room: its place in the house, its inner size, the point the camera looks at when the room
// is selected, and its furniture.
struct MetaRoomLayout {
    int Id = 0;
    std::string Name;
    glm::vec3 Position{0.0f};
    glm::vec3 Size{5.0f, 3.0f, 4.0f};
    glm::vec3 CameraTarget{0.0f};
    std::vector<MetaModelPart> Shell;
    std::vector<MetaFurnitureLayout> Furniture;
};

// The meta house, read from content ("meta/MetaHouse.json"): where it stands (far from the
// levels, so it is drawn as a scene of its own), its sky, ambient and light, the camera's view of
// the whole house and of one room, the timings of its animations, the walls and floors around the
// rooms, and the rooms with their furniture. Unknown fields are errors.
struct MetaHouseSettings {
    static constexpr const char* kDefaultFile = "meta/MetaHouse.json";

    glm::vec3 Origin{0.0f, 0.0f, 400.0f};
    glm::vec4 SkyColour{0.3f, 0.4f, 0.6f, 1.0f};
    glm::vec4 HorizonColour{0.8f, 0.75f, 0.7f, 1.0f};
    glm::vec3 Ambient{0.5f};
    glm::vec3 LightDirection{0.3f, -0.8f, 0.5f};
    glm::vec3 LightColour{1.0f, 0.93f, 0.82f};
    float LightIntensity = 1.1f;
    float ShadowDistance = 40.0f;  // world units from the camera that get shadows

    glm::vec3 ViewTarget{0.0f};  // the house's middle, relative to Origin
    float HouseViewSize = 9.5f;  // half the view's height, world units
    float RoomViewSize = 4.0f;
    float ZoomSeconds = 0.5f;  // real seconds

    float ShowSeconds = 1.0f;  // a built look grows in over this long
    float SelectButtonScale = 1.0f;  // the select buttons' size while their room is selected
    glm::vec4 SelectButtonColour{1.0f, 0.82f, 0.25f, 1.0f};
    glm::vec4 LockColour{0.85f, 0.86f, 0.9f, 1.0f};

    std::vector<MetaModelPart> Shell;
    std::vector<MetaRoomLayout> Rooms;

    // Throws engine::ContentError naming the file and the field.
    static MetaHouseSettings Read(const engine::ContentNode& root);
    static MetaHouseSettings Load(const std::filesystem::path& file);
    static MetaHouseSettings LoadDefault();
};

}  // namespace game
