/*
 * Assembles a projectile entity from its settings, with physics, look, impact effect and behaviour
 * all made in one batch. The collider and the mesh take the same dimensions, so what is drawn
 * matches what hits. The Projectile component comes last, because SetParts needs pointers to the
 * parts made before it.
 */
#include "game/gameplay/enemy/ProjectileBuilder.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/enemy/Projectile.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"

#include <algorithm>

namespace game {

namespace {

// Explosive kinds get more, larger and faster particles that grow as they age; the others get a
// few small ones that shrink. Both bursts, 45 and 8, fit within the 80 particles allowed.
engine::ParticleSettings Impact(const ProjectileSettings& settings) {
    engine::ParticleSettings impact;
    impact.Duration = 0.3f;
    impact.StartColour = settings.ImpactColour;
    impact.StartLifetime = settings.Explosive ? engine::FloatRange{0.3f, 0.7f} : engine::FloatRange{0.15f, 0.3f};
    impact.StartSpeed = settings.Explosive ? engine::FloatRange{2.0f, 6.0f} : engine::FloatRange{1.0f, 2.5f};
    impact.StartSize = settings.Explosive ? engine::FloatRange{0.12f, 0.3f} : engine::FloatRange{0.03f, 0.06f};
    impact.BurstCount = settings.Explosive ? 45 : 8;
    impact.MaxParticles = 80;
    impact.Drag = 1.5f;
    impact.EndSizeFactor = settings.Explosive ? 1.8f : 0.3f;
    return impact;
}

}  // namespace

engine::Entity& ProjectileBuilder::Build(engine::Scene& scene, const ProjectileSettings& settings) {
    scene.BeginBatch();
    engine::Entity& entity = scene.CreateEntity(settings.Name);
    entity.SetLayer(PhysicsLayers::Projectile);
    auto& body = entity.AddComponent<engine::RigidBody>();
    body.SetMass(settings.Mass);
    body.SetUseGravity(settings.UseGravity);
    body.SetContinuousCollision(true);
    engine::Collider* collider = nullptr;
    engine::MeshShape shape;
    // A positive length chooses a capsule along Z; zero or less chooses a sphere.
    if (settings.Length > 0.0f) {
        // A capsule cannot be shorter than its two round ends: radius 0.1 with length 0.15 becomes
        // 0.2.
        const float length = std::max(settings.Length, 2.0f * settings.Radius);
        collider = &entity.AddComponent<engine::CapsuleCollider>(settings.Radius, length, engine::CapsuleDirection::Z);
        shape = engine::MeshShape::Capsule(settings.Radius, length, engine::ShapeAxis::Z);
    } else {
        collider = &entity.AddComponent<engine::SphereCollider>(settings.Radius);
        shape = engine::MeshShape::Sphere(settings.Radius);
    }
    auto& mesh = entity.AddComponent<engine::MeshRenderer>(shape, engine::Material::Create(settings.Colour, settings.Name));
    // The effect sits on a child of the projectile, so it travels with it and plays wherever the
    // first contact happens.
    engine::Entity& effect = scene.CreateEntity("Impact", &entity.GetTransform());
    auto& impact = effect.AddComponent<engine::ParticleSystem>(Impact(settings));
    auto& projectile = entity.AddComponent<Projectile>();
    projectile.SetDamage(settings.Damage);
    projectile.SetExplosive(settings.Explosive);
    // The projectile switches these parts off after a contact and on again when reused, so a part
    // left out here would not be reset.
    projectile.SetParts({&body, collider, &mesh, {&impact}});
    scene.EndBatch();
    return entity;
}

}  // namespace game
