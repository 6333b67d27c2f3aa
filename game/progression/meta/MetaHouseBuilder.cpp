/*
 * Turns the house settings into entities. Build first checks the furniture against the
 * configuration, then creates the root, the house with its rooms, the light, and last the
 * controller and manager on the root. Rooms build their own furniture and padlock, and wire the
 * created entities into the room and furniture components. Child places an entity under a parent,
 * and Part and Model add the visible shapes on top of it. Positions are local to the parent, so
 * moving the house origin moves everything in the house.
 */
#include "game/progression/meta/MetaHouseBuilder.h"

#include "engine/content/ContentError.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/CameraController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/progression/meta/MetaCameraController.h"
#include "game/progression/meta/MetaConfig.h"
#include "game/progression/meta/MetaHouse.h"
#include "game/progression/meta/MetaManager.h"
#include "game/progression/meta/MetaRoom.h"
#include "game/progression/meta/MetaRoomFurniture.h"
#include "game/progression/meta/MetaRoomFurnitureSelectButton.h"

#include <fmt/format.h>

namespace game {

namespace {

glm::quat TurnY(float degrees) { return engine::Tweens::FromEulerDegrees({0.0f, degrees, 0.0f}); }

engine::Entity& Child(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                      const glm::vec3& localPosition = glm::vec3(0.0f)) {
    engine::Entity& entity = scene.CreateEntity(name, &parent);
    entity.GetTransform().SetLocalPosition(localPosition);
    return entity;
}

// The centre is local to the entity. Callers pass half the height, so a box 3 high is centred at
// 1.5 and reaches from the floor to 3.
engine::BoxCollider& TapBox(engine::Entity& entity, const glm::vec3& size, const glm::vec3& center) {
    auto& collider = entity.AddComponent<engine::BoxCollider>();
    collider.SetTrigger(true);
    collider.SetSize(size);
    collider.SetCenter(center);
    return collider;
}

}  // namespace

// The scene, settings and configuration are held by reference and must outlive the builder.
MetaHouseBuilder::MetaHouseBuilder(engine::Scene& scene, const MetaHouseSettings& settings, const MetaConfig& config)
    : _scene(scene), _settings(settings), _config(config) {}

// Runs before any entity is created, so a missing entry throws with the scene untouched. The first
// piece of the second room is reported as rooms[1].furniture[0].id.
void MetaHouseBuilder::CheckConfigured() const {
    for (size_t r = 0; r < _settings.Rooms.size(); ++r) {
        const MetaRoomLayout& room = _settings.Rooms[r];
        for (size_t f = 0; f < room.Furniture.size(); ++f) {
            const int id = room.Furniture[f].Id;
            if (_config.GetBuildingSettingsByID(id)) continue;
            throw engine::ContentError(MetaHouseSettings::kDefaultFile, fmt::format("rooms[{}].furniture[{}].id", r, f),
                                       fmt::format("no entry with ID {} in meta/MetaConfig.json", id));
        }
    }
}

engine::Entity& MetaHouseBuilder::Build() {
    CheckConfigured();
    engine::Entity& meta = _scene.CreateEntity("Meta");
    engine::Entity& houseEntity = Child(_scene, meta.GetTransform(), "MetaHouse", _settings.Origin);
    auto& house = houseEntity.AddComponent<MetaHouse>();
    house.Look.Sky = engine::SkyMode::Gradient;
    house.Look.SkyColour = _settings.SkyColour;
    house.Look.HorizonColour = _settings.HorizonColour;
    house.Look.AmbientColour = _settings.Ambient;
    house.Look.ShadowDistance = _settings.ShadowDistance;
    Model(houseEntity.GetTransform(), _settings.Shell, "Shell");
    // A child of the house, so its configured position is relative to the house origin, while the
    // camera controller reads its world position.
    engine::Entity& target = Child(_scene, houseEntity.GetTransform(), "MetaViewTarget", _settings.ViewTarget);
    for (const MetaRoomLayout& room : _settings.Rooms) BuildRoom(houseEntity.GetTransform(), room);
    // Switched off once its contents are built. The light, the camera controller and the manager
    // sit outside this entity, on or under the root.
    houseEntity.SetActive(false);
    BuildLight(meta.GetTransform());

    auto& camera = meta.AddComponent<MetaCameraController>();
    camera._viewTarget = target;
    camera._houseViewSize = _settings.HouseViewSize;
    camera._roomViewSize = _settings.RoomViewSize;
    camera._zoomSeconds = _settings.ZoomSeconds;
    // Added last: when created the manager finds the rooms built above.
    meta.AddComponent<MetaManager>().SetHouse(houseEntity);
    return meta;
}

void MetaHouseBuilder::BuildLight(engine::Transform& meta) {
    engine::Entity& entity = Child(_scene, meta, "DirectionalLightMeta");
    // Normalizing needs a direction that is not zero; the settings reader rejects a zero one.
    const glm::vec3 forward = glm::normalize(_settings.LightDirection);
    // A light straight up or down needs another up axis to look along.
    const glm::vec3 up = std::fabs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Aiming at a point one unit ahead turns the entity to the direction wherever it stands.
    entity.GetTransform().LookAt(entity.GetTransform().Position() + forward, up);
    auto& light = entity.AddComponent<engine::Light>();
    light.Colour = _settings.LightColour;
    light.Intensity = _settings.LightIntensity;
    light.SetEnabled(false);
    _light = light;
}

// The name serves both the entity and its material, and a new material is created for each part,
// so parts of one colour do not share one.
engine::Entity& MetaHouseBuilder::Part(engine::Transform& parent, const MetaModelPart& part, const std::string& name) {
    engine::Entity& entity = Child(_scene, parent, name, part.Position);
    entity.GetTransform().SetLocalRotation(engine::Tweens::FromEulerDegrees(part.RotationDegrees));
    entity.AddComponent<engine::MeshRenderer>(part.Shape, engine::Material::Create(part.Colour, name));
    return entity;
}

// Numbers the parts from 0 in list order: the house shell gives ShellPart0, ShellPart1 and so on.
void MetaHouseBuilder::Model(engine::Transform& parent, const std::vector<MetaModelPart>& parts, const std::string& name) {
    for (size_t i = 0; i < parts.size(); ++i) Part(parent, parts[i], fmt::format("{}Part{}", name, i));
}

engine::Entity& MetaHouseBuilder::BuildRoom(engine::Transform& house, const MetaRoomLayout& layout) {
    engine::Entity& entity = Child(_scene, house, fmt::format("MetaRoom{}", layout.Id), layout.Position);
    auto& room = entity.AddComponent<MetaRoom>();
    room._id = layout.Id;
    room._collider = TapBox(entity, layout.Size, glm::vec3(0.0f, layout.Size.y * 0.5f, 0.0f));
    // The layout gives the camera target as an offset from the room, but ZoomToRoom takes a world
    // position. The plain sum is enough because neither the house nor the room is given a rotation
    // here. It must follow Child, which places the room.
    room._cameraTargetPosition = entity.GetTransform().Position() + layout.CameraTarget;
    Model(entity.GetTransform(), layout.Shell, layout.Name);
    for (size_t f = 0; f < layout.Furniture.size(); ++f) {
        // Pieces are kept in layout order.
        room._metaRoomFurniture.emplace_back(BuildFurniture(entity.GetTransform(), layout.Furniture[f]));
    }
    room._lockedIndicator = BuildPadlock(entity.GetTransform(), layout);
    return entity;
}

MetaRoomFurniture& MetaHouseBuilder::BuildFurniture(engine::Transform& room, const MetaFurnitureLayout& layout) {
    engine::Entity& entity = Child(_scene, room, layout.Name, layout.Position);
    entity.GetTransform().SetLocalRotation(TurnY(layout.RotationY));
    auto& piece = entity.AddComponent<MetaRoomFurniture>();
    piece._id = layout.Id;
    piece._animationDuration = _settings.ShowSeconds;
    piece._selectButtonScale = _settings.SelectButtonScale;
    // Each look scales about one pivot on the floor, so it grows up from the floor as a whole.
    engine::Entity& base = Child(_scene, entity.GetTransform(), "BaseFurniture");
    engine::Entity& baseModel = Child(_scene, base.GetTransform(), "BaseModel");
    Model(baseModel.GetTransform(), layout.Base, "Base");
    engine::Entity& premium = Child(_scene, entity.GetTransform(), "PremiumFurniture");
    engine::Entity& premiumModel = Child(_scene, premium.GetTransform(), "PremiumModel");
    Model(premiumModel.GetTransform(), layout.Premium, "Premium");
    // The component gets both levels of a look: the parent as the pivot and the model under it as
    // the object list, which here has a single entry holding all the shapes.
    piece._baseFurnitureParent = base;
    piece._baseFurnitureObjects = {engine::Ref<engine::Entity>(baseModel)};
    piece._premiumFurnitureParent = premium;
    piece._premiumFurnitureObjects = {engine::Ref<engine::Entity>(premiumModel)};
    BuildSelectButton(entity, piece, layout);
    return piece;
}

// Makes two siblings under the piece: an unseen tap box carrying the button component, and a
// visible marker with the ring and icon. The piece is given the marker and the icon; the tap box
// knows the piece through the button.
void MetaHouseBuilder::BuildSelectButton(engine::Entity& pieceEntity, MetaRoomFurniture& piece,
                                         const MetaFurnitureLayout& layout) {
    engine::Entity& tap = Child(_scene, pieceEntity.GetTransform(), "SelectButton");
    auto& button = tap.AddComponent<MetaRoomFurnitureSelectButton>();
    button._metaRoomFurniture = piece;
    // The trigger starts disabled, so the piece takes no taps until something enables it.
    TapBox(tap, layout.SelectSize, glm::vec3(0.0f, layout.SelectSize.y * 0.5f, 0.0f)).SetEnabled(false);

    engine::Entity& marker = Child(_scene, pieceEntity.GetTransform(), "SelectMarker");
    const glm::vec4 colour = _settings.SelectButtonColour;
    // The radius follows the longer side of the footprint: a select size 2 wide and 1 deep gives
    // 0.22 * 2 = 0.44.
    const float ring = 0.22f * std::max(layout.SelectSize.x, layout.SelectSize.z);
    // The ring is centred on the front (-Z) edge of the select box. At height 0.05 and 0.02 thick,
    // its underside is 0.04 above the floor, clear of the floor's surface.
    Part(marker.GetTransform(), {engine::MeshShape::Cylinder(ring, 0.02f), glm::vec3(0, 0.05f, -0.5f * layout.SelectSize.z), {}, colour},
         "SelectRing");
    engine::Entity& icon = Child(_scene, marker.GetTransform(), "SelectIcon", glm::vec3(0, layout.SelectSize.y + 0.45f, 0));
    // A plus sign on a disc, turned to the camera.
    icon.GetTransform().SetLocalRotation(TurnY(-layout.RotationY));
    Part(icon.GetTransform(), {engine::MeshShape::Cylinder(0.32f, 0.06f, engine::ShapeAxis::Z), {}, {}, colour}, "IconDisc");
    const glm::vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
    // The bars reach z = -0.1 while the disc's face is at -0.03, so the plus sign stands out in
    // front of the disc instead of being buried in it.
    Part(icon.GetTransform(), {engine::MeshShape::Box({0.36f, 0.1f, 0.1f}), {0, 0, -0.05f}, {}, white}, "IconBar");
    Part(icon.GetTransform(), {engine::MeshShape::Box({0.1f, 0.36f, 0.1f}), {0, 0, -0.05f}, {}, white}, "IconPost");
    piece._selectButton = marker;
    piece._selectButtonIcon = icon;
}

engine::Entity& MetaHouseBuilder::BuildPadlock(engine::Transform& room, const MetaRoomLayout& layout) {
    // Hangs at half height in the middle of the room's front (-Z) side: a room of size 4, 3, 5
    // puts it at 0, 1.5, -2.5.
    engine::Entity& lock = Child(_scene, room, "LockedIndicator", glm::vec3(0.0f, layout.Size.y * 0.5f, -layout.Size.z * 0.5f));
    const glm::vec4 metal = _settings.LockColour;
    const glm::vec4 dark(0.18f, 0.18f, 0.22f, 1.0f);
    Part(lock.GetTransform(), {engine::MeshShape::Box({0.9f, 0.75f, 0.3f}), {}, {}, metal}, "LockBody");
    // The legs run from 0.3 to 0.8 in height. The body's top is at 0.375, so they sink into it
    // without a gap, and the top bar centred at 0.8 covers their upper ends.
    Part(lock.GetTransform(), {engine::MeshShape::Cylinder(0.08f, 0.5f), {-0.28f, 0.55f, 0}, {}, metal}, "LockShackleLeft");
    Part(lock.GetTransform(), {engine::MeshShape::Cylinder(0.08f, 0.5f), {0.28f, 0.55f, 0}, {}, metal}, "LockShackleRight");
    Part(lock.GetTransform(), {engine::MeshShape::Box({0.64f, 0.14f, 0.16f}), {0, 0.8f, 0}, {}, metal}, "LockShackleTop");
    // The body's front face is at z = -0.15 and the keyhole reaches -0.185, so it shows in front
    // of the metal.
    Part(lock.GetTransform(), {engine::MeshShape::Cylinder(0.09f, 0.05f, engine::ShapeAxis::Z), {0, 0.05f, -0.16f}, {}, dark},
         "LockKeyhole");
    lock.SetActive(false);
    return lock;
}

}  // namespace game
