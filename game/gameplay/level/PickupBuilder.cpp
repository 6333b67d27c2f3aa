/*
 * Assembles each pickup as a root entity with a trigger sphere and the gameplay component, and a
 * child model made of primitive shapes. Coins, gems, blocks and keys share one path: Collectable
 * makes the root, the component and its burst, Model adds the animated child, and Part hangs the
 * shapes on it. The med kit takes its own path, because its component is set up differently and
 * its model is a mesh itself. Shape sizes are fractions of the Size setting, so one number scales
 * the whole look.
 */
#include "game/gameplay/level/PickupBuilder.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"
#include "game/ui/currency/CurrencyAnimator.h"
#include "game/gameplay/level/CarriedPickup.h"
#include "game/gameplay/level/Coin.h"
#include "game/gameplay/level/Gem.h"
#include "game/gameplay/level/Key.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/level/PickupIdleAnimation.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

// Reads the amount for coins, gems and blocks. Zero passes and only negative values fail; a level
// without the field gets the fallback from the settings.
int Amount(const engine::ContentNode& tuning, int fallback) {
    // Any other field is refused, so a misspelt name in a level is reported instead of quietly
    // leaving the default in force.
    tuning.RequireOnly({"amount"});
    const int amount = tuning.Int("amount", fallback);
    if (amount < 0) tuning.Member("amount").Fail("cannot be negative");
    return amount;
}

// Adds one coloured shape under a parent. The position and rotation are local, so a shape follows
// its model as that spins and bobs.
engine::Entity& Part(engine::Scene& scene, engine::Transform& parent, const char* name, engine::MeshShape shape,
                     const glm::vec4& colour, const glm::vec3& position = glm::vec3(0.0f),
                     const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    engine::Entity& part = scene.CreateEntity(name, &parent);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalRotation(rotation);
    part.AddComponent<engine::MeshRenderer>(shape, engine::Material::Create(colour, name));
    return part;
}

// The root: a trigger on the pickup layer. The model is added under it by the caller.
engine::Entity& Root(engine::Scene& scene, engine::Transform* parent, const char* name, float triggerRadius) {
    engine::Entity& root = scene.CreateEntity(name, parent);
    root.SetLayer(PhysicsLayers::Pickup);
    // As a trigger the sphere reports overlaps without blocking anyone. Its radius is set apart
    // from the model's size, so reach can be tuned without changing the look.
    root.AddComponent<engine::SphereCollider>(triggerRadius).SetTrigger(true);
    return root;
}

// The animation sits on this child and not on the root, so spinning and bobbing move the shapes
// while the trigger stays where it was placed.
engine::Entity& Model(engine::Scene& scene, engine::Entity& root, const PickupSettings& settings) {
    engine::Entity& model = scene.CreateEntity("Model", &root.GetTransform());
    model.AddComponent<PickupIdleAnimation>(settings.SpinSpeed, settings.BobHeight);
    return model;
}

// The particle entity hangs from the root, beside the model, so it neither spins nor bobs with it.
engine::ParticleSystem& Burst(engine::Scene& scene, engine::Entity& root, const engine::ParticleSettings& settings,
                              const char* name = "Burst") {
    return scene.CreateEntity(name, &root.GetTransform()).AddComponent<engine::ParticleSystem>(settings);
}

// Kind has to offer SetAmount, SetPlayerMask and SetParticleSystem; a type without them does not
// compile. The model is left to the caller, since the shapes are all that differs after this.
template <typename Kind>
engine::Entity& Collectable(engine::Scene& scene, engine::Transform* parent, const char* name,
                            const PropsSettings& props, const PickupSettings& settings, int amount) {
    engine::Entity& root = Root(scene, parent, name, settings.TriggerRadius);
    Kind& pickup = root.AddComponent<Kind>();
    pickup.SetAmount(amount);
    pickup.SetPlayerMask(props.PlayerMask);
    pickup.SetParticleSystem(Burst(scene, root, settings.Burst));
    return root;
}

}  // namespace

engine::Entity& PickupBuilder::BuildCoin(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                         const engine::ContentNode& tuning) {
    const PickupSettings& settings = props.Coin;
    engine::Entity& root = Collectable<Coin>(scene, parent, "Coin", props, settings, Amount(tuning, settings.Amount));
    engine::Entity& model = Model(scene, root, settings);
    const float radius = settings.Size * 0.5f;
    // The cylinder lies along Z, so the coin stands upright and shows its flat sides as it turns.
    // With Size 0.5 the radius is 0.25 and the thickness 0.055.
    Part(scene, model.GetTransform(), "Face", engine::MeshShape::Cylinder(radius, radius * 0.22f, engine::ShapeAxis::Z),
         settings.Colour);
    // Narrower but thicker than the face, so it shows on both flat sides. With Size 0.5 it is
    // 0.075 thick against 0.055, which leaves 0.01 standing out on each side.
    Part(scene, model.GetTransform(), "Emboss",
         engine::MeshShape::Cylinder(radius * 0.6f, radius * 0.3f, engine::ShapeAxis::Z), settings.DetailColour);
    return root;
}

engine::Entity& PickupBuilder::BuildGem(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                        const engine::ContentNode& tuning) {
    const PickupSettings& settings = props.Gem;
    engine::Entity& root = Collectable<Gem>(scene, parent, "Gem", props, settings, Amount(tuning, settings.Amount));
    engine::Entity& model = Model(scene, root, settings);
    // A cube stood on a corner reads as a cut stone.
    const float edge = settings.Size / 1.73f;
    // A cube's longest diagonal is its edge times the square root of three, about 1.73, so the
    // division above makes that diagonal equal Size. The right-hand turn, about X, is applied
    // before the one about Z.
    const glm::quat onCorner = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)) *
                               glm::angleAxis(glm::radians(35.26f), glm::vec3(1, 0, 0));
    Part(scene, model.GetTransform(), "Stone", engine::MeshShape::Box(glm::vec3(edge)), settings.Colour, glm::vec3(0.0f),
         onCorner);
    // Thinner than the stone in two directions and 2% longer in the third, so it surfaces on just
    // two opposite faces. The extra length keeps the two surfaces from lying in one plane and
    // flickering.
    Part(scene, model.GetTransform(), "Facet", engine::MeshShape::Box(glm::vec3(edge * 0.72f, edge * 1.02f, edge * 0.72f)),
         settings.DetailColour, glm::vec3(0.0f), onCorner);
    return root;
}

engine::Entity& PickupBuilder::BuildBlock(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                          const engine::ContentNode& tuning) {
    const PickupSettings& settings = props.Block;
    // The component is Gem, so code that looks for gems finds blocks as well; only the name, the
    // settings and the shapes differ.
    engine::Entity& root = Collectable<Gem>(scene, parent, "Block", props, settings, Amount(tuning, settings.Amount));
    engine::Entity& model = Model(scene, root, settings);
    Part(scene, model.GetTransform(), "Cube", engine::MeshShape::Box(glm::vec3(settings.Size)), settings.Colour);
    // A belt round the middle, 4% wider than the cube so that it stands out by 2% of Size on each
    // side.
    Part(scene, model.GetTransform(), "Band", engine::MeshShape::Box(glm::vec3(settings.Size * 1.04f, settings.Size * 0.2f,
                                                                               settings.Size * 1.04f)),
         settings.DetailColour);
    return root;
}

engine::Entity& PickupBuilder::BuildKey(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                        const engine::ContentNode& tuning) {
    // Amount is not used here, so a key with an "amount" field is refused. The component gets 0
    // instead.
    tuning.RequireOnly({"carrier", "height"});
    const PickupSettings& settings = props.Key;
    engine::Entity& root = Collectable<Key>(scene, parent, "Key", props, settings, 0);
    if (tuning.Has("carrier")) {
        CarriedPickup& carried = root.AddComponent<CarriedPickup>();
        carried.Carrier = tuning.String("carrier");
        // Without a "height" the component keeps the default it was created with.
        carried.Height = tuning.Number("height", carried.Height);
    } else if (tuning.Has("height")) {
        // A height without a carrier would have no effect, so it is reported as an error.
        tuning.Member("height").Fail("only a carried key has a height");
    }
    engine::Entity& model = Model(scene, root, settings);
    const float s = settings.Size;
    engine::Transform& frame = model.GetTransform();
    Part(scene, frame, "Bow", engine::MeshShape::Cylinder(s * 0.22f, s * 0.08f, engine::ShapeAxis::Z), settings.Colour,
         {0.0f, s * 0.28f, 0.0f});
    // No hole is cut: this is a smaller disc in the detail colour, slightly thicker than the bow
    // so that it shows on both sides.
    Part(scene, frame, "BowHole", engine::MeshShape::Cylinder(s * 0.1f, s * 0.1f, engine::ShapeAxis::Z),
         settings.DetailColour, {0.0f, s * 0.28f, 0.0f});
    // Reaches from -0.395 to 0.155 of Size. The bow starts at 0.06, so the two overlap and leave
    // no gap.
    Part(scene, frame, "Shaft", engine::MeshShape::Box({s * 0.08f, s * 0.55f, s * 0.08f}), settings.Colour,
         {0.0f, -s * 0.12f, 0.0f});
    // Both bits start at 0.02 of Size, inside the shaft's half width of 0.04, so they look joined
    // to it. They stick out on one side only.
    Part(scene, frame, "Bit", engine::MeshShape::Box({s * 0.16f, s * 0.08f, s * 0.08f}), settings.Colour,
         {s * 0.1f, -s * 0.3f, 0.0f});
    Part(scene, frame, "Bit2", engine::MeshShape::Box({s * 0.12f, s * 0.07f, s * 0.08f}), settings.Colour,
         {s * 0.08f, -s * 0.16f, 0.0f});
    return root;
}

engine::Entity& PickupBuilder::BuildMedKit(engine::Scene& scene, engine::Transform* parent, const PropsSettings& props,
                                           const engine::ContentNode& tuning) {
    tuning.RequireOnly({"heal"});
    const MedKitSettings& settings = props.MedKit;
    const int heal = tuning.Int("heal", settings.HealthCount);
    if (heal < 0) tuning.Member("heal").Fail("cannot be negative");

    engine::Entity& root = Root(scene, parent, "MedKit", settings.TriggerRadius);
    const float s = settings.Size;
    // The model is the body mesh itself, without PickupIdleAnimation, because the kit gets its own
    // rotation speed below.
    engine::Entity& model = Part(scene, root.GetTransform(), "Model", engine::MeshShape::Box({s, s * 0.7f, s * 0.45f}),
                                 settings.Colour);
    engine::Transform& frame = model.GetTransform();
    // A red cross on the front and the back.
    for (const float side : {1.0f, -1.0f}) {
        // The body's front is at 0.225 of Size. A bar 0.02 thick centred at 0.23 runs from 0.22 to
        // 0.24, so it is sunk in slightly and still stands out.
        const glm::vec3 face{0.0f, 0.0f, side * s * 0.23f};
        Part(scene, frame, "CrossBar", engine::MeshShape::Box({s * 0.55f, s * 0.16f, s * 0.02f}), settings.CrossColour, face);
        Part(scene, frame, "CrossPost", engine::MeshShape::Box({s * 0.16f, s * 0.55f, s * 0.02f}),
             settings.CrossColour, face);
    }
    // Its lower edge, 0.4 minus 0.05, meets the body's top at 0.35 of Size.
    Part(scene, frame, "Handle", engine::MeshShape::Box({s * 0.4f, s * 0.1f, s * 0.12f}), settings.CrossColour,
         {0.0f, s * 0.4f, 0.0f});
    MedKit& kit = root.AddComponent<MedKit>();
    kit.SetHealthCount(heal);
    kit.SetRotateSpeed(settings.RotateSpeed);
    // Both lookups can be dereferenced unchecked: Root has added the sphere and Part the renderer.
    // The kit gets two particle systems, the burst first and the idle one second, and swapping
    // them would still compile.
    kit.SetParts(*root.GetComponent<engine::SphereCollider>(), *model.GetComponent<engine::MeshRenderer>(),
                 Burst(scene, root, settings.Burst), Burst(scene, root, settings.Idle, "Idle"));
    return root;
}

}  // namespace game
