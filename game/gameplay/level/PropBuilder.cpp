/*
 * Builds the breakable props as dynamic bodies: Body makes the root with its rigid body and box
 * collider, the gameplay component goes on that root, and Part hangs the visible shapes below it.
 * Each builder first refuses unknown tuning fields, then reads its numbers through Tuned, which
 * falls back to the settings. The finished parts are handed to the component, so they have to
 * exist before its setters are called. A box can also hold a key, which HideInside builds through
 * PickupBuilder and reveals from the box's destroy callback.
 */
#include "game/gameplay/level/PropBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/core/level/Timer.h"
#include "game/gameplay/level/Box.h"
#include "game/gameplay/level/Chest.h"
#include "game/gameplay/level/DamageEffectBarrel.h"
#include "game/gameplay/level/DestBox.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/PickupBuilder.h"

#include <string_view>

namespace game {

namespace {

// Reads a number and checks its range, whether it came from the level or from the fallback. With
// allowZero a value of 0 passes, as for a damage threshold; without it 0 fails, as for strength or
// health.
float Tuned(const engine::ContentNode& tuning, std::string_view key, float fallback, bool allowZero) {
    const float value = tuning.Number(key, fallback);
    if (allowZero ? value < 0.0f : !(value > 0.0f)) tuning.Member(key).Fail(allowZero ? "cannot be negative" : "must be above 0");
    return value;
}

engine::MeshRenderer& Look(engine::Entity& entity, engine::MeshShape shape, const glm::vec4& colour, const char* name) {
    return entity.AddComponent<engine::MeshRenderer>(shape, engine::Material::Create(colour, name));
}

// The position is local to the parent. Boxes and cylinders are centred on their entity, so a shape
// meant to stand on the ground has to be raised by half its height.
engine::Entity& Part(engine::Scene& scene, engine::Transform& parent, const char* name, engine::MeshShape shape,
                     const glm::vec4& colour, const glm::vec3& position) {
    engine::Entity& part = scene.CreateEntity(name, &parent);
    part.GetTransform().SetLocalPosition(position);
    Look(part, shape, colour, name);
    return part;
}

// What a box holds: a key, hidden until the box breaks and then put where the box stood, half its
// height up. It is made with the level, so it hears the level start and can be taken at once.
void HideInside(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                const engine::ContentNode& contains, DestructibleObject& box, float height) {
    // Checked before anything is made, so any other content stops the build with an error at this
    // field.
    if (contains.AsString() != "Pickups/Key") contains.Fail("a box holds only \"Pickups/Key\"");
    static const engine::ContentNode::Json noTuning = engine::ContentNode::Json::object();
    // With empty tuning BuildKey finds no carrier and makes a loose key. The file name is passed
    // on so that an error would still point at the level. The key is a child of the box's parent
    // and not of the box, so it does not depend on the box's own entity staying active.
    engine::Entity& key = PickupBuilder::BuildKey(scene, parent, props, engine::ContentNode(noTuning, contains.File()));
    key.SetActive(false);
    engine::Ref<engine::Entity> keyRef(key);
    engine::Ref<DestructibleObject> boxRef(box);
    // The callback holds Refs rather than plain references, because the level may have removed the
    // key or the box by the time it runs. If either is gone, nothing happens.
    box.AddOnDestroy([keyRef, boxRef, height] {
        engine::Entity* hidden = keyRef.Get();
        const DestructibleObject* broken = boxRef.Get();
        if (!hidden || !broken) return;
        // The position is read when the box breaks, so a box that was pushed drops its key where
        // it ended up. The offset is along world up even if the box has tipped over: a height of
        // 1.2 puts the key 0.6 above the box's origin.
        hidden->GetTransform().SetPosition(broken->GetTransform().Position() + glm::vec3(0.0f, height * 0.5f, 0.0f));
        // Activated after the move, so the key's trigger never wakes at its old place.
        hidden->SetActive(true);
    });
}

// A dynamic body standing on its origin: its box collider's bottom is at the origin.
engine::Entity& Body(engine::Scene& scene, engine::Transform* parent, const char* name, const glm::vec3& size, float mass) {
    // Callers fetch the BoxCollider and RigidBody from this root without a null check, so both
    // have to be added here.
    engine::Entity& root = scene.CreateEntity(name, parent);
    root.AddComponent<engine::RigidBody>().SetMass(mass);
    // With a height of 1 the collider is centred at 0.5 and spans 0 to 1, so a prop placed at
    // floor level rests on the floor instead of sinking in by half.
    root.AddComponent<engine::BoxCollider>(size).SetCenter({0.0f, size.y * 0.5f, 0.0f});
    return root;
}

}  // namespace

engine::Entity& PropBuilder::BuildBox(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                      const engine::ContentNode& tuning) {
    // Comes before the first CreateEntity, so a misspelt field leaves no half-built box in the
    // scene.
    tuning.RequireOnly({"strength", "minimumDamageThreshold", "contains"});
    const BoxSettings& settings = props.Box;
    engine::Entity& root = Body(scene, parent, "Box", settings.Size, settings.Mass);
    Box& box = root.AddComponent<Box>();
    box.SetStrength(Tuned(tuning, "strength", settings.Strength, false));
    // A threshold of 0 is allowed, while a strength of 0 is not.
    box.SetMinimumDamageThreshold(Tuned(tuning, "minimumDamageThreshold", settings.MinimumDamageThreshold, true));
    box.SetWhatCanDestroy(props.WhatCanDestroy);
    // The collider that makes the box solid is also the one passed as its destruction trigger.
    box.SetDestructionTrigger(*root.GetComponent<engine::BoxCollider>());

    const glm::vec3 size = settings.Size;
    const glm::vec3 centre{0.0f, size.y * 0.5f, 0.0f};
    // Trim and cross hang from this mesh, so the one entity given to SetSolid carries the whole
    // unbroken look. Their positions count from the middle of the box, not from the floor.
    engine::Entity& solid = Part(scene, root.GetTransform(), "Solid", engine::MeshShape::Box(size), settings.Colour, centre);
    // Dark planks round the edges of the sides.
    for (const float y : {-0.42f, 0.42f}) {
        // Each plank is 0.14 of the height and centred at 0.42, so it covers 0.35 to 0.49 and
        // stays just inside the edge at 0.5. It is 3% wider than the box, which keeps the two
        // surfaces from flickering.
        Part(scene, solid.GetTransform(), "Trim", engine::MeshShape::Box({size.x * 1.03f, size.y * 0.14f, size.z * 1.03f}),
             settings.TrimColour, {0.0f, size.y * y, 0.0f});
    }
    // Narrower than the box in X but 2% deeper in Z, so it shows on the front and back only. The
    // planks, at 3%, pass over its ends.
    Part(scene, solid.GetTransform(), "Cross", engine::MeshShape::Box({size.x * 0.14f, size.y * 0.9f, size.z * 1.02f}),
         settings.TrimColour, glm::vec3(0.0f));
    box.SetSolid(solid);
    // The splinters hang from the root and not from Solid, so switching Solid off does not take
    // them along.
    engine::Entity& splinters = scene.CreateEntity("Splinters", &root.GetTransform());
    splinters.GetTransform().SetLocalPosition(centre);
    box.AddParticleSystem(splinters.AddComponent<engine::ParticleSystem>(settings.Splinters));
    // Done last and only on request. It gets the level's parent rather than the box's root, and
    // the box height from which the key's place is worked out.
    if (auto contains = tuning.Find("contains")) HideInside(scene, parent, props, *contains, box, size.y);
    return root;
}

engine::Entity& PropBuilder::BuildChest(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                        const engine::ContentNode& tuning) {
    tuning.RequireOnly({"strength", "minimumDamageThreshold", "coinsAmount"});
    const LevelChestSettings& settings = props.Chest;
    const glm::vec3 size = settings.Size;
    engine::Entity& root = Body(scene, parent, "Chest", size, settings.Mass);
    Chest& chest = root.AddComponent<Chest>();
    chest.SetStrength(Tuned(tuning, "strength", settings.Strength, false));
    chest.SetMinimumDamageThreshold(Tuned(tuning, "minimumDamageThreshold", settings.MinimumDamageThreshold, true));
    // Tuned works in floats, hence the cast of the default count. Zero is allowed, so a chest can
    // be empty.
    chest.SetCoinsAmount(Tuned(tuning, "coinsAmount", static_cast<float>(settings.CoinsAmount), true));
    chest.SetWhatCanDestroy(props.WhatCanDestroy);
    chest.SetDestructionTrigger(*root.GetComponent<engine::BoxCollider>());

    // A wooden body with a darker lid, gold bands over both and a gold lock on the front.
    const float bodyHeight = size.y * 0.68f;
    // Unlike the box's Solid this is an empty entity at the root's origin, so the shapes below it
    // measure their height from the floor.
    engine::Entity& solid = scene.CreateEntity("Solid", &root.GetTransform());
    Part(scene, solid.GetTransform(), "Body", engine::MeshShape::Box({size.x, bodyHeight, size.z}), settings.Colour,
         {0.0f, bodyHeight * 0.5f, 0.0f});
    // Fills what the body leaves: with a height of 1 the body ends at 0.68, and the lid is 0.32
    // tall, centred at 0.84, with its top at 1. Changing the 0.68 moves both together.
    Part(scene, solid.GetTransform(), "Lid", engine::MeshShape::Box({size.x * 1.02f, size.y - bodyHeight, size.z * 1.02f}),
         settings.LidColour, {0.0f, bodyHeight + (size.y - bodyHeight) * 0.5f, 0.0f});
    for (const float x : {-0.32f, 0.32f}) {
        // 4% deeper than the body, so the bands also stand clear of the lid, which is 2% deeper.
        Part(scene, solid.GetTransform(), "Band", engine::MeshShape::Box({size.x * 0.08f, size.y * 1.01f, size.z * 1.04f}),
             settings.GoldColour, {size.x * x, size.y * 0.5f, 0.0f});
    }
    // Centred on the seam between body and lid. It runs from 0.47 to 0.57 of the depth and so
    // reaches past the bands, which end at 0.52. The front of the chest is +Z.
    Part(scene, solid.GetTransform(), "Lock", engine::MeshShape::Box({size.x * 0.14f, size.y * 0.24f, size.z * 0.1f}),
         settings.GoldColour, {0.0f, bodyHeight, size.z * 0.52f});
    chest.SetSolid(solid);
    engine::Entity& burst = scene.CreateEntity("Burst", &root.GetTransform());
    burst.GetTransform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    chest.AddParticleSystem(burst.AddComponent<engine::ParticleSystem>(settings.Splinters));
    // A child of the burst entity, so it starts from the middle of the chest without a position of
    // its own. The chest gets both systems through the same call.
    chest.AddParticleSystem(scene.CreateEntity("Coins", &burst.GetTransform()).AddComponent<engine::ParticleSystem>(settings.Coins));
    return root;
}

// Builds the whole crate and its broken form together and gives both to the component, so no
// pieces need to be made at the moment it breaks.
engine::Entity& PropBuilder::BuildCrate(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                        const engine::ContentNode& tuning) {
    tuning.RequireOnly({"health"});
    const CrateSettings& settings = props.Crate;
    const glm::vec3 size = settings.Size;
    engine::Entity& root = Body(scene, parent, "Crate", size, settings.Mass);
    DestBox& crate = root.AddComponent<DestBox>();
    crate.SetHealth(Tuned(tuning, "health", settings.Health, false));

    const glm::vec3 centre{0.0f, size.y * 0.5f, 0.0f};
    engine::Entity& base = Part(scene, root.GetTransform(), "Base", engine::MeshShape::Box(size), settings.Colour, centre);
    // Covers 0.40 to 0.50 of the height above the centre, which makes its top level with the
    // crate's, and overhangs the sides by 1% each.
    Part(scene, base.GetTransform(), "Lid", engine::MeshShape::Box({size.x * 1.02f, size.y * 0.1f, size.z * 1.02f}),
         settings.PieceColour, {0.0f, size.y * 0.45f, 0.0f});

    // The broken crate: a grid of loose pieces filling the crate's volume.
    engine::Entity& pieces = scene.CreateEntity("Pieces", &root.GetTransform());
    std::vector<engine::Entity*> debris;
    // The piece count grows with the cube of this number: 2 gives 8 pieces and 3 gives 27, each
    // with its own body and collider.
    const int n = settings.PiecesPerSide;
    const glm::vec3 piece = size / static_cast<float>(n);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                // The centre of a cell, measured from the crate's lowest corner. With a size of
                // 0.9 and 3 per side a piece is 0.3, so the centres are at 0.15, 0.45 and 0.75.
                const glm::vec3 cell = (glm::vec3(x, y, z) + 0.5f) * piece;
                // X and Z are shifted by half the size to centre the grid on the origin, giving
                // -0.3, 0 and 0.3 in that example, while Y already counts from the floor. At 92%
                // of the cell, neighbours have a gap and their colliders do not start in contact.
                // The index sum changes by one between neighbours, so the colours alternate.
                engine::Entity& part = Part(scene, pieces.GetTransform(), "Piece", engine::MeshShape::Box(piece * 0.92f),
                                            (x + y + z) % 2 ? settings.Colour : settings.PieceColour,
                                            cell - glm::vec3(size.x * 0.5f, 0.0f, size.z * 0.5f));
                part.AddComponent<engine::RigidBody>().SetMass(settings.PieceMass);
                part.AddComponent<engine::BoxCollider>(piece * 0.92f);
                debris.push_back(&part);
            }
        }
    }
    // The list goes over once the loops have filled it; the piece entities themselves belong to
    // the scene under Pieces.
    crate.SetParts(base, pieces, debris);
    return root;
}

engine::Entity& PropBuilder::BuildBarrel(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                         const engine::ContentNode& tuning) {
    tuning.RequireOnly({"explosionRadius", "explosionForce", "barrelDamage", "barrelActivationRadius", "barrelActivationLimit"});
    const BarrelSettings& settings = props.Barrel;
    const float r = settings.Radius;
    const float h = settings.Height;
    // The collider is a box drawn round the cylinder, as wide as its diameter, so the barrel
    // stands and slides like a box and does not roll.
    engine::Entity& root = Body(scene, parent, "Barrel", {2.0f * r, h, 2.0f * r}, settings.Mass);
    ExplosiveBarrel& barrel = root.AddComponent<ExplosiveBarrel>();
    // Only the explosion radius has to be above 0; the other four values may be 0.
    barrel.SetExplosionRadius(Tuned(tuning, "explosionRadius", settings.ExplosionRadius, false));
    barrel.SetExplosionForce(Tuned(tuning, "explosionForce", settings.ExplosionForce, true));
    barrel.SetBarrelDamage(Tuned(tuning, "barrelDamage", settings.BarrelDamage, true));
    barrel.SetBarrelActivationRadius(Tuned(tuning, "barrelActivationRadius", settings.BarrelActivationRadius, true));
    barrel.SetBarrelActivationLimit(Tuned(tuning, "barrelActivationLimit", settings.BarrelActivationLimit, true));

    engine::Entity& model = Part(scene, root.GetTransform(), "Model", engine::MeshShape::Cylinder(r, h), settings.Colour,
                                 {0.0f, h * 0.5f, 0.0f});
    for (const float y : {-0.3f, 0.3f}) {
        // The heights count from the middle of the barrel, so plus and minus 0.3 sit evenly above
        // and below it.
        Part(scene, model.GetTransform(), "Band", engine::MeshShape::Cylinder(r * 1.04f, h * 0.08f), settings.BandColour,
             {0.0f, h * y, 0.0f});
    }
    // Centred on the top face, so half its thickness shows above the barrel. It is narrower than
    // the barrel, which leaves a rim.
    Part(scene, model.GetTransform(), "Lid", engine::MeshShape::Cylinder(r * 0.92f, h * 0.03f), settings.BandColour,
         {0.0f, h * 0.5f, 0.0f});
    // Placed on the model and given that one renderer. The bands and the lid have renderers of
    // their own, which are not passed to it.
    DamageEffectBarrel& blink = model.AddComponent<DamageEffectBarrel>();
    blink.SetMeshRenderer(*model.GetComponent<engine::MeshRenderer>());
    blink.SetDamageEffectColor(props.DamageFlash.Colour);
    blink.SetDuration(props.DamageFlash.BarrelDuration);
    blink.SetTicksCount(props.DamageFlash.BarrelTicksCount);

    engine::Entity& timerEntity = scene.CreateEntity("Timer", &root.GetTransform());
    // Above the barrel by a fixed 0.4, whatever its height: a barrel 1.2 tall has its timer at
    // 1.6.
    timerEntity.GetTransform().SetLocalPosition({0.0f, h + 0.4f, 0.0f});
    // An entity between the timer and its picture, so the picture can be switched off without also
    // switching off the entity that runs Timer.
    engine::Entity& content = scene.CreateEntity("Content", &timerEntity.GetTransform());
    engine::Image& fill = scene.CreateEntity("Fill", &content.GetTransform()).AddComponent<engine::Image>();
    fill.Fill = engine::FillMethod::Radial360;
    Timer& timer = timerEntity.AddComponent<Timer>();
    timer.SetParts(content, fill);

    engine::Entity& explosion = scene.CreateEntity("Explosion", &root.GetTransform());
    explosion.GetTransform().SetLocalPosition({0.0f, h * 0.5f, 0.0f});
    // Comes last because it needs the blink, the timer and the explosion built above. The rigid
    // body was added by Body, so the lookup finds it. The explosion sits at half the barrel's
    // height, not at the root's origin on the floor.
    barrel.SetParts(*root.GetComponent<engine::RigidBody>(), blink, &timer,
                    &explosion.AddComponent<engine::ParticleSystem>(settings.Explosion));
    return root;
}

}  // namespace game
