/*
 * Assembles the lava and saw entities from level tuning, with PropsSettings filling in what the
 * tuning leaves out. Both builders check their sizes before they create an entity, then add
 * colliders, meshes and the component that carries the damage rate. Damage goes through one shared
 * helper that refuses negative rates.
 */
#include "game/gameplay/level/HazardBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/level/Lava.h"
#include "game/gameplay/level/Rotate.h"
#include "game/gameplay/level/Saw.h"

namespace game {

namespace {

// Zero is accepted and gives a hazard that does no damage.
float DamagePerSec(const engine::ContentNode& tuning, float fallback) {
    const float value = tuning.Number("damagePerSec", fallback);
    if (value < 0.0f) tuning.Member("damagePerSec").Fail("cannot be negative");
    return value;
}

}  // namespace

engine::Entity& HazardBuilder::BuildLava(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                         const engine::ContentNode& tuning) {
    // A new tuning field has to be added to this list as well as read below.
    tuning.RequireOnly({"damagePerSec", "size"});
    const glm::vec3 size = tuning.Vec3("size", {3.0f, 0.2f, 3.0f});
    // Written as a negated test so that a NaN, which fails every comparison, is refused along with
    // zero and negative sizes.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) tuning.Member("size").Fail("must be above 0 on every axis");
    engine::Entity& root = scene.CreateEntity("Lava", parent);
    // Slightly raised above the ground so it shows and its limbs' contacts are its own.
    const glm::vec3 centre{0.0f, -size.y * 0.5f + 0.02f, 0.0f};
    // At the default height of 0.2 the centre lies at -0.08, so the slab spans -0.18 to 0.02. The
    // mesh takes the same centre to match the collider.
    root.AddComponent<engine::BoxCollider>(size).SetCenter(centre);
    engine::MeshShape shape = engine::MeshShape::Box(size);
    shape.Center = centre;
    root.AddComponent<engine::MeshRenderer>(shape, engine::Material::Create(props.Hazards.LavaColour, "Lava"))
        .SetCastShadows(false);
    root.AddComponent<Lava>(DamagePerSec(tuning, props.Hazards.LavaDamagePerSec));
    return root;
}

engine::Entity& HazardBuilder::BuildSaw(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                        const engine::ContentNode& tuning) {
    tuning.RequireOnly({"damagePerSec", "radius"});
    const HazardSettings& settings = props.Hazards;
    const float radius = tuning.Number("radius", settings.SawRadius);
    if (!(radius > 0.0f)) tuning.Member("radius").Fail("must be above 0");
    engine::Entity& root = scene.CreateEntity("Saw", parent);
    // The damage rate sits on the root but the collider on the child blade, so code that starts
    // from a contact must look at the parent to find it.
    root.AddComponent<Saw>().DamagePerSec = DamagePerSec(tuning, settings.SawDamagePerSec);
    engine::Entity& post = scene.CreateEntity("Post", &root.GetTransform());
    // Half the post's height, which stands it on the origin with the blade's centre at its top.
    // For a radius of 0.5 the post is 0.6 tall and the blade spans 0.1 to 1.1.
    post.GetTransform().SetLocalPosition({0.0f, radius * 0.6f, 0.0f});
    post.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box({0.15f, radius * 1.2f, 0.15f}),
                                            engine::Material::Create({0.3f, 0.3f, 0.32f, 1.0f}, "SawPost"));
    engine::Entity& blade = scene.CreateEntity("Blade", &root.GetTransform());
    blade.GetTransform().SetLocalPosition({0.0f, radius * 1.2f, 0.0f});
    // A ball, not a disc: it also touches things beside the thin blade, up to one radius away.
    blade.AddComponent<engine::SphereCollider>(radius);
    blade.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder(radius, 0.06f, engine::ShapeAxis::Z),
                                             engine::Material::Create(settings.SawColour, "SawBlade"));
    // Thicker than the blade, 0.1 against 0.06, so the hub shows on both sides.
    blade.AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder(radius * 0.25f, 0.1f, engine::ShapeAxis::Z),
                                             engine::Material::Create({0.3f, 0.3f, 0.32f, 1.0f}, "SawHub"));
    // Z is also the cylinders' axis, so the blade turns in its own plane while the post stays
    // still.
    blade.AddComponent<Rotate>(settings.SawSpeed, glm::vec3(0.0f, 0.0f, 1.0f));
    return root;
}

}  // namespace game
