#pragma once

#include "engine/core/Object.h"
#include "game/progression/meta/MetaHouseSettings.h"

namespace engine {
class Entity;
class Light;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class MetaConfig;
class MetaRoomFurniture;

// Builds the meta house of the game scene from its settings: the "Meta" entity with the
// MetaManager and the meta camera's controller, the house under it (hidden until the meta screen
// shows it) with its shell, rooms, padlocks and furniture in both looks, and the house's light
// (off until the meta screen switches it on). Every piece must have an entry in the meta
// configuration; a piece without one is a ContentError naming the house file.
class MetaHouseBuilder {
public:
    MetaHouseBuilder(engine::Scene& scene, const MetaHouseSettings& settings, const MetaConfig& config);

    engine::Entity& Build();
    // After Build.
    engine::Light* BuiltLight() const { return _light.Get(); }

private:
    engine::Entity& Part(engine::Transform& parent, const MetaModelPart& part, const std::string& name);
    void Model(engine::Transform& parent, const std::vector<MetaModelPart>& parts, const std::string& name);
    engine::Entity& BuildRoom(engine::Transform& house, const MetaRoomLayout& layout);
    MetaRoomFurniture& BuildFurniture(engine::Transform& room, const MetaFurnitureLayout& layout);
    void BuildSelectButton(engine::Entity& pieceEntity, MetaRoomFurniture& piece, const MetaFurnitureLayout& layout);
    engine::Entity& BuildPadlock(engine::Transform& room, const MetaRoomLayout& layout);
    void BuildLight(engine::Transform& meta);
    void CheckConfigured() const;

    engine::Scene& _scene;
    const MetaHouseSettings& _settings;
    const MetaConfig& _config;
    engine::Ref<engine::Light> _light;
};

}  // namespace game
