/*
 * Turns tuning into the fight post, the death volume and the boost offer. Each builder lists the
 * keys it accepts, creates a root entity, fills in its components and returns the root. For the
 * post and the boost, the component's own initial values serve as fallbacks, so those defaults are
 * changed in the component's class and not here.
 */
#include "game/gameplay/level/MarkerBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/level/Boost.h"
#include "game/gameplay/level/DeathTrigger.h"
#include "game/gameplay/level/Fight_1x1.h"

namespace game {

namespace {

// The post's look: a pole down from the pinned part to the ground and a ring round the part.
constexpr float kPostHeight = 1.0f;
const glm::vec4 kPostColour{0.42f, 0.28f, 0.16f, 1.0f};

}  // namespace

engine::Entity& MarkerBuilder::BuildFight1x1(engine::Scene& scene, engine::Transform* parent, const PropsSettings&,
                                             const engine::ContentNode& tuning) {
    tuning.RequireOnly({"pinned", "part", "play"});
    engine::Entity& root = scene.CreateEntity("Fight_1x1", parent);
    engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
    // Kinematic, so the joint's pull and gravity cannot move the post; a dynamic one would be
    // dragged along by the fighter it should hold.
    body.SetKinematic(true);
    // A small trigger: the post pushes nothing, but a joint needs a body in the world.
    root.AddComponent<engine::SphereCollider>(0.05f).SetTrigger(true);
    Fight_1x1& pin = root.AddComponent<Fight_1x1>();
    // Fight_1x1 reads these three fields in OnStart, so they must be filled in before it runs.
    pin.PinnedObject = tuning.String("pinned");
    pin.PinnedPart = tuning.String("part", pin.PinnedPart);
    pin.Play = tuning.Number("play", pin.Play);
    // Zero is allowed and leaves the pinned part no room to shift.
    if (pin.Play < 0.0f) tuning.Member("play").Fail("cannot be negative");

    engine::Entity& pole = scene.CreateEntity("Pole", &root.GetTransform());
    // The pole is centred half its height down, so it spans from -1 to 0 below the post's origin,
    // and is set 0.25 back to keep clear of the pinned part. As a child of the root it follows
    // when Fight_1x1 moves the post.
    pole.GetTransform().SetLocalPosition({0.0f, -kPostHeight * 0.5f, -0.25f});
    pole.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder(0.07f, kPostHeight),
                                            engine::Material::Create(kPostColour, "Pole"));
    return root;
}

engine::Entity& MarkerBuilder::BuildDeathTrigger(engine::Scene& scene, engine::Transform* parent, const PropsSettings&,
                                                 const engine::ContentNode& tuning) {
    tuning.RequireOnly({"size"});
    const glm::vec3 size = tuning.Vec3("size", glm::vec3(1.0f));
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) tuning.Member("size").Fail("must be above 0 on every axis");
    engine::Entity& root = scene.CreateEntity("DeathTrigger", parent);
    auto& volume = root.AddComponent<engine::BoxCollider>(size);
    // Raised by half the height to stand on the origin: a size of 2 on y gives a centre at 1 and a
    // volume from 0 to 2.
    volume.SetCenter({0.0f, size.y * 0.5f, 0.0f});
    // A trigger reports what enters without blocking it.
    volume.SetTrigger(true);
    root.AddComponent<DeathTrigger>();
    return root;
}

engine::Entity& MarkerBuilder::BuildBoost(engine::Scene& scene, engine::Transform* parent, const PropsSettings&,
                                          const engine::ContentNode& tuning) {
    tuning.RequireOnly({"level", "multiplier", "price"});
    engine::Entity& root = scene.CreateEntity("Boost", parent);
    Boost& boost = root.AddComponent<Boost>();
    boost.Level = tuning.Int("level", boost.Level);
    boost.Multiplier = tuning.Number("multiplier", boost.Multiplier);
    boost.Price = tuning.Number("price", boost.Price);
    // Levels start at 1, while a price of exactly 0 passes the next check.
    if (boost.Level < 1) tuning.Member("level").Fail("must be at least 1");
    if (boost.Price < 0.0f) tuning.Member("price").Fail("cannot be negative");
    return root;
}

}  // namespace game
