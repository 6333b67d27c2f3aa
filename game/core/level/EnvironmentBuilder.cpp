/*
 * Turns an environment description into entities under one root and, separately, into renderer
 * settings. Build only stores the sky and ambient light on the root's EnviromentFacade; ApplyLook
 * is what writes them to the renderer. The facade must be on the root before the light is built,
 * because BuildLight hands the light to it.
 */
#include "game/core/level/EnvironmentBuilder.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/core/level/EnviromentFacade.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {

engine::Entity& EnvironmentBuilder::Build(const EnvironmentFile& environment, const EnvironmentData& record,
                                          engine::Scene& scene, engine::Transform* parent) {
    scene.BeginBatch();
    engine::Entity* root = nullptr;
    try {
        root = &scene.CreateEntity(record.Name, parent);
        root->AddComponent<EnviromentFacade>().SetLook(environment.Sky, environment.Ambient);
        BuildLight(environment.DirectionalLight, scene, *root);
        for (const EnvironmentBox& box : environment.Geometry) BuildBox(box, scene, *root);
    } catch (...) {
        // The batch has to be closed on this way out too, before the exception goes on to the
        // caller.
        scene.EndBatch();
        throw;
    }
    scene.EndBatch();
    return *root;
}

void EnvironmentBuilder::BuildLight(const EnvironmentLight& light, engine::Scene& scene, engine::Entity& root) {
    engine::Entity& entity = scene.CreateEntity(kLightName, &root.GetTransform());
    // A light straight up or down needs another up axis to look along.
    const glm::vec3 up = std::fabs(light.Direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // LookAt takes a point rather than a direction, so the point is set one direction vector away
    // from the light's own position.
    entity.GetTransform().LookAt(entity.GetTransform().Position() + light.Direction, up);
    engine::Light& component = entity.AddComponent<engine::Light>();
    component.Colour = light.Colour;
    component.Intensity = light.Intensity;
    component.CastShadows = light.Shadows;
    root.GetComponent<EnviromentFacade>()->SetBaseDirectionalLight(component);
}

void EnvironmentBuilder::BuildBox(const EnvironmentBox& box, engine::Scene& scene, engine::Entity& root) {
    engine::Entity& entity = scene.CreateEntity(box.Name, &root.GetTransform());
    entity.GetTransform().SetLocalPosition(box.Position);
    entity.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(box.RotationY), glm::vec3(0, 1, 0)));
    // The mesh and the collider below get the same size, so what is drawn matches what is solid.
    entity.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box(box.Size), engine::Material::Create(box.Colour, box.Name));
    // No rigid body: the box stands still and the bodies of the level collide with it.
    entity.AddComponent<engine::BoxCollider>(box.Size);
}

void EnvironmentBuilder::ApplyLook(engine::World& world, const EnvironmentFile& environment) {
    auto* renderer = world.FindSystem<engine::RenderSystem>();
    if (!renderer) return;
    engine::RenderSettings& settings = renderer->Settings();
    settings.AmbientColour = environment.Ambient;
    // Without a sky of its own, the environment changes the ambient colour only, and the renderer
    // keeps the sky settings it had.
    if (!environment.Sky) return;
    settings.SkyColour = environment.Sky->Colour;
    // The presence of a horizon colour picks the mode. For a solid sky HorizonColour keeps its
    // former value.
    settings.Sky = environment.Sky->Horizon ? engine::SkyMode::Gradient : engine::SkyMode::SolidColour;
    if (environment.Sky->Horizon) settings.HorizonColour = *environment.Sky->Horizon;
}

}  // namespace game
