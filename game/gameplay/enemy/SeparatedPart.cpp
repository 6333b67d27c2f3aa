/*
 * Builds the loose copy of a broken-off body part and keeps handles to what it is made of. Spawn
 * creates a root with the rigid body and the trail, and under it one child per piece with a
 * collider and a mesh. OnCreated then gathers those parts, and the two particle methods work on
 * the list it filled. Spawn itself neither colours nor plays the trail; that is left to its
 * caller.
 */
#include "game/gameplay/enemy/SeparatedPart.h"

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace game {

namespace {

engine::Collider& AddColliderOf(engine::Entity& entity, const engine::MeshShape& shape) {
    switch (shape.Kind) {
        case engine::PrimitiveShape::Sphere: return entity.AddComponent<engine::SphereCollider>(shape.Radius);
        case engine::PrimitiveShape::Capsule:
        case engine::PrimitiveShape::Cylinder:
            // A cylinder is given a capsule too. The height is raised to at least the two round
            // ends: radius 0.08 with height 0.1 gives 0.16. The cast through int relies on
            // ShapeAxis and CapsuleDirection numbering their axes alike, so a change to either
            // enum must keep them in step.
            return entity.AddComponent<engine::CapsuleCollider>(shape.Radius, std::max(shape.Height, 2.0f * shape.Radius),
                                                                static_cast<engine::CapsuleDirection>(static_cast<int>(shape.Axis)));
        default: return entity.AddComponent<engine::BoxCollider>(shape.Size);
    }
}

// A trail of drops from the stump while the piece tumbles.
engine::ParticleSettings Trail() {
    engine::ParticleSettings trail;
    trail.Duration = 1.2f;
    trail.StartLifetime = {0.3f, 0.6f};
    trail.StartSpeed = {0.3f, 1.2f};
    trail.StartSize = {0.03f, 0.06f};
    trail.GravityModifier = 1.0f;
    trail.BurstCount = 12;
    // Over 1.2 seconds this gives about 36 drops, which with the burst of 12 makes 48, under the
    // limit of 80.
    trail.RateOverTime = 30.0f;
    trail.MaxParticles = 80;
    trail.ShapeRadius = 0.04f;
    trail.RenderMode = engine::ParticleRenderMode::Cube;
    return trail;
}

}  // namespace

SeparatedPart& SeparatedPart::Spawn(engine::Scene& scene, engine::Transform* parent, const Spec& spec) {
    scene.BeginBatch();
    engine::Entity& root = scene.CreateEntity("SeparatedPart", parent);
    root.SetLayer(spec.Layer);
    // The root is placed before any piece exists. Moving it afterwards would carry the children
    // along and spoil the world positions set on them below.
    root.GetTransform().SetPosition(spec.Position);
    root.GetTransform().SetRotation(spec.Rotation);
    auto& body = root.AddComponent<engine::RigidBody>();
    body.SetMass(spec.Mass);
    body.SetAngularDrag(0.3f);
    for (const Piece& piece : spec.Pieces) {
        engine::Entity& entity = scene.CreateEntity("Piece", &root.GetTransform());
        entity.SetLayer(spec.Layer);
        entity.GetTransform().SetPosition(piece.Position);
        entity.GetTransform().SetRotation(piece.Rotation);
        // The shape may be off its entity's origin, so the collider takes the same centre as the
        // mesh.
        AddColliderOf(entity, piece.Shape).SetCenter(piece.Shape.Center);
        entity.AddComponent<engine::MeshRenderer>(piece.Shape, piece.Material);
    }
    root.AddComponent<engine::ParticleSystem>(Trail());
    // Added after the pieces and the trail, since OnCreated looks them up once and would miss
    // anything added later.
    SeparatedPart& part = root.AddComponent<SeparatedPart>();
    scene.EndBatch();
    return part;
}

void SeparatedPart::OnCreated() {
    _rigidbody = GetComponent<engine::RigidBody>();
    for (engine::Collider* collider : GetEntity().GetComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(collider);
    // The first collider found stands for the whole part in Collider(); code that must reach every
    // piece needs Colliders().
    if (!_colliders.empty()) _collider = _colliders.front();
    _meshRenderer = GetEntity().GetComponentInChildren<engine::MeshRenderer>(true);
    for (engine::ParticleSystem* system : GetEntity().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _particleSystems.emplace_back(system);
    }
}

void SeparatedPart::SetParticleColor(const glm::vec4& colour) {
    for (const auto& system : _particleSystems) {
        if (system) system->Settings.StartColour = colour;
    }
}

void SeparatedPart::PlayParticles() {
    for (const auto& system : _particleSystems) {
        if (system) system->Play();
    }
}

}  // namespace game
