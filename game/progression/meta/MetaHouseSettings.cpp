/*
 * Reads the house file into a MetaHouseSettings, checking it on the way. LoadDefault finds the
 * file, Load parses it, and Read walks the tree: the look, the view, the shell, then the rooms
 * with their furniture and shapes. Optional fields fall back to the values already in the settings
 * object, so a file states just what differs. Problems are reported through the node that holds
 * them, which ties the message to its field. One set of furniture ids is passed through all rooms
 * to catch repeats.
 */
#include "game/progression/meta/MetaHouseSettings.h"

#include "engine/content/ContentNode.h"
#include "engine/content/ContentRoot.h"
#include "engine/json/SafeJson.h"

#include <fmt/format.h>

#include <set>

namespace game {

namespace {

// A zero side is refused as well as a negative one, so flat boxes cannot be written; the failure
// is raised on the member, not on its parent.
glm::vec3 PositiveVec3(const engine::ContentNode& node, std::string_view key) {
    const engine::ContentNode value = node.Member(key);
    const glm::vec3 size = value.AsVec3();
    if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) value.Fail("every side must be positive");
    return size;
}

// Names match exactly, so a lower-case "x" fails. Fail does not come back, which is why no value
// is returned after it.
engine::ShapeAxis ReadAxis(const engine::ContentNode& node) {
    if (!node.Has("axis")) return engine::ShapeAxis::Y;
    const engine::ContentNode axis = node.Member("axis");
    const std::string name = axis.AsString();
    if (name == "X") return engine::ShapeAxis::X;
    if (name == "Y") return engine::ShapeAxis::Y;
    if (name == "Z") return engine::ShapeAxis::Z;
    axis.Fail("expected X, Y or Z");
}

engine::MeshShape ReadShape(const engine::ContentNode& node) {
    const engine::ContentNode kind = node.Member("shape");
    const std::string name = kind.AsString();
    if (name == "Box") return engine::MeshShape::Box(PositiveVec3(node, "size"));
    if (name == "Sphere") return engine::MeshShape::Sphere(node.Positive("radius", 0.5f));
    // Read ahead of the name check for the last two shapes, so an unknown shape with a bad radius
    // is reported for its radius first.
    const float radius = node.Positive("radius", 0.5f);
    const float height = node.Positive("height", 1.0f);
    if (name == "Cylinder") return engine::MeshShape::Cylinder(radius, height, ReadAxis(node));
    if (name == "Capsule") return engine::MeshShape::Capsule(radius, height, ReadAxis(node));
    kind.Fail("expected Box, Sphere, Cylinder or Capsule");
}

MetaModelPart ReadPart(const engine::ContentNode& node) {
    // The list joins the keys of all shapes: a radius on a Box is accepted here and then ignored
    // by ReadShape.
    node.RequireOnly({"shape", "position", "size", "radius", "height", "axis", "rotation", "colour"});
    MetaModelPart part;
    part.Shape = ReadShape(node);
    part.Position = node.Vec3("position", glm::vec3(0.0f));
    part.RotationDegrees = node.Vec3("rotation", glm::vec3(0.0f));
    part.Colour = node.Colour("colour", part.Colour);
    return part;
}

// A required model must hold at least one part. An optional one may be left out or be an empty
// list, and both give no parts.
std::vector<MetaModelPart> ReadModel(const engine::ContentNode& node, std::string_view key, bool required) {
    std::vector<MetaModelPart> parts;
    if (!required && !node.Has(key)) return parts;
    const engine::ContentNode list = node.Member(key);
    for (const engine::ContentNode& part : list.Elements()) parts.push_back(ReadPart(part));
    if (required && parts.empty()) list.Fail("a look needs at least one shape");
    return parts;
}

MetaFurnitureLayout ReadFurniture(const engine::ContentNode& node, std::set<int>& ids) {
    node.RequireOnly({"id", "name", "position", "rotationY", "selectSize", "base", "premium"});
    MetaFurnitureLayout piece;
    const engine::ContentNode id = node.Member("id");
    piece.Id = id.AsInt();
    // The set covers the whole house, so id 3 in room 0 and again in room 1 fails at the second
    // use. Ids have to be unique because the configuration is looked up by them.
    if (!ids.insert(piece.Id).second) id.Fail(fmt::format("the furniture id {} is used twice", piece.Id));
    piece.Name = node.String("name", fmt::format("Furniture{}", piece.Id));
    piece.Position = node.Vec3("position");
    piece.RotationY = node.Number("rotationY", 0.0f);
    piece.SelectSize = PositiveVec3(node, "selectSize");
    piece.Base = ReadModel(node, "base", true);
    piece.Premium = ReadModel(node, "premium", true);
    return piece;
}

MetaRoomLayout ReadRoom(const engine::ContentNode& node, size_t index, std::set<int>& furnitureIds) {
    node.RequireOnly({"id", "name", "position", "size", "cameraTarget", "shell", "furniture"});
    MetaRoomLayout room;
    const engine::ContentNode id = node.Member("id");
    room.Id = id.AsInt();
    // Rooms open one after another by id, so the ids are the rooms' places in the list.
    if (room.Id != static_cast<int>(index)) id.Fail(fmt::format("expected {}: rooms are numbered 0, 1, 2, ... in order", index));
    room.Name = node.String("name", fmt::format("Room{}", room.Id));
    room.Position = node.Vec3("position");
    room.Size = PositiveVec3(node, "size");
    // The default is the middle of the room, relative to its position: a room 3 high gives 0, 1.5,
    // 0. Size must be read before this line.
    room.CameraTarget = node.Vec3("cameraTarget", glm::vec3(0.0f, room.Size.y * 0.5f, 0.0f));
    room.Shell = ReadModel(node, "shell", false);
    const engine::ContentNode furniture = node.Member("furniture");
    for (const engine::ContentNode& piece : furniture.Elements()) room.Furniture.push_back(ReadFurniture(piece, furnitureIds));
    if (room.Furniture.empty()) furniture.Fail("a room needs at least one piece of furniture");
    return room;
}

void ReadLook(const engine::ContentNode& root, MetaHouseSettings& house) {
    if (std::optional<engine::ContentNode> sky = root.Find("sky")) {
        sky->RequireOnly({"colour", "horizon"});
        house.SkyColour = sky->Colour("colour");
        // The horizon falls back to the sky colour just read, not to the built-in horizon, so a
        // file giving one colour gets an even sky. The order of these two lines matters.
        house.HorizonColour = sky->Colour("horizon", house.SkyColour);
    }
    // Colours are read with four components, so the default is widened with an alpha of 1 and the
    // alpha is dropped again afterwards.
    house.Ambient = glm::vec3(root.Colour("ambient", glm::vec4(house.Ambient, 1.0f)));
    if (std::optional<engine::ContentNode> light = root.Find("light")) {
        light->RequireOnly({"direction", "colour", "intensity"});
        const engine::ContentNode direction = light->Member("direction");
        const glm::vec3 towards = direction.AsVec3();
        // Normalizing divides by the length, so a vector near zero has no usable direction. Other
        // lengths do not matter: 0, -2, 0 is stored as 0, -1, 0.
        if (glm::length(towards) < 1e-4f) direction.Fail("the light's direction cannot be zero");
        house.LightDirection = glm::normalize(towards);
        house.LightColour = glm::vec3(light->Colour("colour", glm::vec4(house.LightColour, 1.0f)));
        house.LightIntensity = light->Positive("intensity", house.LightIntensity);
    }
    house.ShadowDistance = root.Positive("shadowDistance", house.ShadowDistance);
}

void ReadView(const engine::ContentNode& root, MetaHouseSettings& house) {
    if (std::optional<engine::ContentNode> view = root.Find("camera")) {
        view->RequireOnly({"target", "houseViewSize", "roomViewSize", "zoomSeconds"});
        house.ViewTarget = view->Vec3("target", house.ViewTarget);
        house.HouseViewSize = view->Positive("houseViewSize", house.HouseViewSize);
        house.RoomViewSize = view->Positive("roomViewSize", house.RoomViewSize);
        house.ZoomSeconds = view->Positive("zoomSeconds", house.ZoomSeconds);
    }
    // This top-level section holds the settings shared by all pieces; the pieces themselves are
    // listed under the "furniture" key of each room.
    if (std::optional<engine::ContentNode> furniture = root.Find("furniture")) {
        furniture->RequireOnly({"showSeconds", "selectButtonScale", "selectButtonColour", "lockColour"});
        house.ShowSeconds = furniture->Positive("showSeconds", house.ShowSeconds);
        house.SelectButtonScale = furniture->Positive("selectButtonScale", house.SelectButtonScale);
        house.SelectButtonColour = furniture->Colour("selectButtonColour", house.SelectButtonColour);
        house.LockColour = furniture->Colour("lockColour", house.LockColour);
    }
}

}  // namespace

MetaHouseSettings MetaHouseSettings::Read(const engine::ContentNode& root) {
    root.RequireOnly({"origin", "sky", "ambient", "light", "shadowDistance", "camera", "furniture", "shell", "rooms"});
    MetaHouseSettings house;
    house.Origin = root.Vec3("origin", house.Origin);
    ReadLook(root, house);
    ReadView(root, house);
    house.Shell = ReadModel(root, "shell", false);
    const engine::ContentNode rooms = root.Member("rooms");
    const std::vector<engine::ContentNode> list = rooms.Elements();
    std::set<int> furnitureIds;
    // The index goes along because ReadRoom requires the room's id to equal it.
    for (size_t i = 0; i < list.size(); ++i) house.Rooms.push_back(ReadRoom(list[i], i, furnitureIds));
    if (house.Rooms.empty()) rooms.Fail("the house needs at least one room");
    return house;
}

MetaHouseSettings MetaHouseSettings::Load(const std::filesystem::path& file) {
    nlohmann::ordered_json document;
    std::string error;
    // A file that cannot be read or parsed has no field to name, so the error carries an empty one
    // and the reader's message.
    if (!engine::ReadJsonFile(file, document, error)) throw engine::ContentError(file.string(), "", error);
    // Passing the file name to the root node lets errors found while reading say which file they
    // come from.
    return Read(engine::ContentNode(document, file.string()));
}

MetaHouseSettings MetaHouseSettings::LoadDefault() {
    return Load(engine::ContentRoot::Path() / kDefaultFile);
}

}  // namespace game
