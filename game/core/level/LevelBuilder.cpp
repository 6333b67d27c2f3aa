/*
 * Builds a level's entities under one root carrying a LevelFacade: the player first, then the
 * other objects, then the ad boards. Place instantiates an object's template when it is known and
 * otherwise puts a coloured box in its stead. A standard exception from a template costs only that
 * object, while one from elsewhere closes the scene batch and leaves Build.
 */
#include "game/core/level/LevelBuilder.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/InGameAdPlacement.h"
#include "game/core/level/LevelFacade.h"
#include "game/core/level/PlaceholderObject.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

glm::quat AboutUp(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

// A placeholder is drawn as a plain box coloured by its category, so a level can be looked at
// before its objects exist.
void AddPlaceholderLook(engine::Entity& entity, const std::string& templateKey) {
    struct Look {
        const char* category;
        glm::vec3 size;
        glm::vec4 colour;
    };
    static const Look looks[] = {
        {"Player/", {0.6f, 1.8f, 0.6f}, {0.2f, 0.45f, 0.9f, 1.0f}},
        {"Enemies/", {0.6f, 1.8f, 0.6f}, {0.85f, 0.2f, 0.2f, 1.0f}},
        {"Pickups/", {0.4f, 0.4f, 0.4f}, {0.95f, 0.8f, 0.2f, 1.0f}},
    };
    // This look serves the keys that match no category below.
    Look look{"", {1.0f, 1.0f, 1.0f}, {0.6f, 0.45f, 0.3f, 1.0f}};
    for (const Look& candidate : looks) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: Enemies/Orc matches, Props/Enemies/Orc does not.
        if (templateKey.rfind(candidate.category, 0) == 0) look = candidate;
    }
    engine::MeshShape shape = engine::MeshShape::Box(look.size);
    // The box is raised by half its height so that the entity's origin lies at its foot: a figure
    // 1.8 high is centred at 0.9 and spans 0 to 1.8.
    shape.Center = {0.0f, look.size.y * 0.5f, 0.0f};
    entity.AddComponent<engine::MeshRenderer>(shape, engine::Material::Create(look.colour, templateKey));
}

}  // namespace

engine::Entity& LevelBuilder::Build(const LevelFile& level, const engine::Templates& templates, engine::Scene& scene,
                                    engine::Transform* parent) {
    scene.BeginBatch();
    engine::Entity* root = nullptr;
    try {
        root = &scene.CreateEntity(level.Name, parent);
        // The facade has to be here before BuildAdPlacements runs, which fetches it from the root
        // without a null check.
        root->AddComponent<LevelFacade>().SetCustomEnvironment(level.CustomEnvironment);
        Place(level, level.Player, templates, scene, root->GetTransform());
        for (const PlacedObject& object : level.Objects) Place(level, object, templates, scene, root->GetTransform());
        BuildAdPlacements(level, scene, *root);
    } catch (...) {
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
    return *root;
}

void LevelBuilder::Place(const LevelFile& level, const PlacedObject& object, const engine::Templates& templates,
                         engine::Scene& scene, engine::Transform& root) {
    engine::Entity* entity = nullptr;
    if (templates.HasTemplate(object.Template)) {
        try {
            entity = object.Tuning ? &templates.Instantiate(object.Template, scene, &root, *object.Tuning)
                                   : &templates.Instantiate(object.Template, scene, &root);
        } catch (const std::exception& error) {
            engine::Log::Error("Level [{}]: {} could not be placed: {}", level.Name, object.Template, error.what());
            // The object is left out and Build carries on with the next one. This holds for the
            // player too, so a finished level may lack one.
            return;
        }
    } else {
        engine::Log::Debug("Level [{}]: no template {} yet; a placeholder named {} stands in", level.Name,
                           object.Template, object.Name);
        entity = &scene.CreateEntity(object.Name, &root);
        entity->AddComponent<PlaceholderObject>(object.Template);
        AddPlaceholderLook(*entity, object.Template);
    }
    engine::Transform& transform = entity->GetTransform();
    // Instances and placeholders are both placed here, relative to the level's root. The values
    // replace the local position, rotation and scale that the template gave its root entity.
    transform.SetLocalPosition(object.Position);
    transform.SetLocalRotation(AboutUp(object.RotationY));
    transform.SetLocalScale(object.Scale);
}

void LevelBuilder::BuildAdPlacements(const LevelFile& level, engine::Scene& scene, engine::Entity& root) {
    // A level without ad spots gets no parent entity, and the facade's ad parent is not set.
    if (level.AdPlacements.empty()) return;
    engine::Entity& parent = scene.CreateEntity(kAdPlacementsName, &root.GetTransform());
    for (size_t i = 0; i < level.AdPlacements.size(); ++i) {
        const AdPlacementSpot& spot = level.AdPlacements[i];
        engine::Entity& board = scene.CreateEntity("AdPlacement" + std::to_string(i + 1), &parent.GetTransform());
        board.GetTransform().SetLocalPosition(spot.Position);
        board.GetTransform().SetLocalRotation(AboutUp(spot.RotationY));
        // The board starts out not clickable and stays so until SetClickable turns it on.
        board.AddComponent<InGameAdPlacement>().Size = spot.Size;
    }
    root.GetComponent<LevelFacade>()->SetAdPlacementsParent(parent);
}

}  // namespace game
