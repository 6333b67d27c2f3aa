/*
 * Assembles the player's hero under one root entity: ragdoll, weapon, health bar, pickup trigger,
 * skins and effects. Build goes in order of dependency: the body first, since the other parts hang
 * on its limbs or follow them, then the weapon held by a limb, then the movement that drives it,
 * and last the looks and effects. The physics body has no renderers; the drawn shapes are separate
 * children of the limbs and the weapon, so a change of skin touches no collider. Later steps find
 * some earlier parts again by name or component, which makes the order matter.
 */
#include "game/gameplay/player/HeroBuilder.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/CameraController.h"
#include "game/core/GameStateManager.h"
#include "game/core/camera/CameraFollowTarget.h"
#include "game/core/camera/FramingTarget.h"
#include "game/gameplay/enemy/DamageFlashGroup.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/player/CoinUpgradeAnimation.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/HealthUpgradeAnimation.h"
#include "game/gameplay/player/WeaponUpgradeAnimation.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/gameplay/player/MovementSettingsUnitWeapon.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/PlayerTrigger.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/gameplay/ragdoll/PlayerRagdollCollider.h"
#include "game/gameplay/ragdoll/PlayerRagdollController.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace game {

namespace {

// Ends the batch on every way out of the scope, an exception included, so begin and end stay
// paired. HealthBarUI::Build opens its own batch while this one is open, so batches have to nest.
// The scene must outlive the scope.
class BatchScope {
public:
    explicit BatchScope(engine::Scene& scene) : _scene(scene) { _scene.BeginBatch(); }
    ~BatchScope() { _scene.EndBatch(); }

private:
    engine::Scene& _scene;
};

// The rotation that turns the weapon's blade axis (+Z) to the direction it points in when built.
glm::quat BladeRotation(const glm::vec3& pointing) {
    // This constructor gives the rotation from the first vector to the second and expects unit
    // lengths, hence the normalize. The pointing direction must not be zero, as it has no length
    // to divide by.
    return glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(pointing));
}

// A body form's drawn shape of a limb: thicker or thinner across, the head bigger or smaller.
LimbShape FormShape(LimbShape shape, const BodyFormSettings& form, bool isHead) {
    // The two factors never mix: Thickness leaves the head alone, and HeadScale touches no other
    // limb.
    const float across = isHead ? form.HeadScale : form.Thickness;
    switch (shape.Kind) {
        case LimbShapeKind::Sphere: shape.Radius *= across; break;
        case LimbShapeKind::Capsule:
            shape.Radius *= across;
            // A capsule can't be shorter than its two round ends. With a thickness of 1.5, radius
            // 0.1 and height 0.25 become 0.15 and 0.3; without the limit the height would stay at
            // 0.25.
            shape.Height = std::max(shape.Height, 2.0f * shape.Radius);
            break;
        case LimbShapeKind::Box:
            // The y size stays as it is, so a box gets thicker or thinner but not longer.
            shape.Size.x *= across;
            shape.Size.z *= across;
            break;
    }
    return shape;
}

// A steady stream with no burst. At 40 sparks a second, each living 0.3 to 0.6 seconds, between 12
// and 24 are alive once the stream has settled.
engine::ParticleSettings RageSparks(const glm::vec4& colour) {
    engine::ParticleSettings sparks;
    sparks.Looping = true;
    sparks.Duration = 1.0f;
    sparks.StartLifetime = {0.3f, 0.6f};
    sparks.StartSpeed = {0.5f, 1.5f};
    sparks.StartSize = {0.04f, 0.09f};
    sparks.StartColour = colour;
    sparks.BurstCount = 0;
    sparks.RateOverTime = 40.0f;
    sparks.ShapeRadius = 0.15f;
    sparks.EndSizeFactor = 0.2f;
    return sparks;
}

// Drag takes off the high launch speed and the reduced gravity pulls gently, so the pieces drift
// for most of their 1.5 to 2.5 seconds. The colours come from the given list instead of one start
// colour.
engine::ParticleSettings Confetti(const std::vector<glm::vec4>& colours) {
    engine::ParticleSettings confetti;
    confetti.Duration = 0.5f;
    confetti.StartLifetime = {1.5f, 2.5f};
    confetti.StartSpeed = {4.0f, 8.0f};
    confetti.StartSize = {0.05f, 0.1f};
    confetti.ColourChoices = colours;
    confetti.GravityModifier = 0.4f;
    confetti.Drag = 0.8f;
    confetti.BurstCount = 80;
    confetti.Shape = engine::EmitterShape::Cone;
    confetti.ConeAngleDegrees = 35.0f;
    confetti.RenderMode = engine::ParticleRenderMode::Cube;
    return confetti;
}

// A short burst that shows an upgrade step on the character.
engine::ParticleSettings UpgradeBurst(const glm::vec4& colour) {
    // The health, weapon and coin upgrades share these settings and differ only in colour, so a
    // change here shows in all three.
    engine::ParticleSettings burst;
    burst.Duration = 0.4f;
    burst.StartLifetime = {0.6f, 1.0f};
    burst.StartSpeed = {1.5f, 3.0f};
    burst.StartSize = {0.06f, 0.12f};
    burst.StartColour = colour;
    burst.GravityModifier = 0.3f;
    burst.BurstCount = 30;
    burst.ShapeRadius = 0.2f;
    burst.EndSizeFactor = 0.3f;
    burst.RenderMode = engine::ParticleRenderMode::Cube;
    return burst;
}

}  // namespace

// The name Humanoid selects the built-in body and any other name loads the file that BodyFile
// gives. Either way the root comes from the hero settings and replaces the one in the body.
HumanoidParameters HeroBuilder::BodyParameters(const HeroSettings& settings) {
    HumanoidParameters body = settings.Body == "Humanoid" ? HumanoidParameters::Default()
                                                          : HumanoidParameters::Load(settings.BodyFile());
    body.Root = settings.Root;
    return body;
}

engine::Entity& HeroBuilder::Build(engine::Scene& scene, engine::Transform* parent, const HeroSettings& settings) {
    const HumanoidParameters body = BodyParameters(settings);
    BatchScope batch(scene);
    engine::Entity& root = scene.CreateEntity(kRootName, parent);
    root.SetTag("Player");
    root.SetLayer(PhysicsLayers::Player);
    // Added first, because the ragdoll, the pickup trigger and the health upgrade animation are
    // wired to this component further on.
    auto& health = root.AddComponent<PlayerHealthController>();
    health.SetBaseMaxHealth(settings.BaseMaxHealth);
    auto& ragdoll = root.AddComponent<PlayerRagdollController>();
    ragdoll.SetPlayerHealthController(&health);

    // Built without renderers: BuildSkins hangs the drawn shapes on the limbs, one set for each
    // body form.
    const Humanoid humanoid =
        HumanoidBuilder::Build(scene, root, body, {.Layer = PhysicsLayers::Player, .Renderers = false});
    AddLimbComponents(humanoid, settings);
    engine::Entity& weapon = BuildWeapon(scene, root, humanoid, settings);

    // The target starts with the weapon's own local position and rotation under the same parent,
    // so at the start there is no difference between the two to act on.
    engine::Entity& target = scene.CreateEntity(kWeaponTargetName, &root.GetTransform());
    target.GetTransform().SetLocalPosition(settings.GripPosition);
    target.GetTransform().SetLocalRotation(weapon.GetTransform().LocalRotation());
    root.AddComponent<MovementSettingsSwitcher>().SetDisableGravity(settings.DisableGravity);
    auto& movement = root.AddComponent<PlayerMovementController>();
    // BuildWeapon must have added the rigid body by now, as the pointer is dereferenced here.
    movement.SetBody(*weapon.GetComponent<engine::RigidBody>(), target.GetTransform(), humanoid.Hip().Entity->GetTransform());
    movement.SetTuning(settings.Acceleration, settings.RotationSpeed);

    HealthBarUI& bar = HealthBarUI::Build(scene, &root.GetTransform(),
                                          {.Size = settings.BarSize, .FillColour = settings.BarFill, .BackColour = settings.BarBack});
    bar.SetFollow(humanoid.Hip().Entity->GetTransform(), settings.BarOffset);
    // On screen the bar is placed through the follow target; this only gives its entity a starting
    // position. The sum is a place over the hip only if hip and bar have the same parent.
    bar.GetTransform().SetLocalPosition(humanoid.Hip().Entity->GetTransform().LocalPosition() + settings.BarOffset);
    // Must come before BuildEffects, which leads to BuildUpgradeAnimations, where the controller's
    // health bar is dereferenced.
    health.SetHealthBar(bar);

    // A child of the hip and not of the root, so the pickup area travels with the ragdoll's body.
    engine::Entity& trigger = scene.CreateEntity(kPickupTriggerName, &humanoid.Hip().Entity->GetTransform());
    trigger.SetLayer(PhysicsLayers::PlayerTrigger);
    trigger.AddComponent<engine::SphereCollider>(settings.PickupRadius).SetTrigger(true);
    trigger.AddComponent<PlayerTrigger>().SetPlayerHealthController(health);

    // The cameras of the menu, the fight and the level's end follow the hero's body.
    humanoid.Hip().Entity->AddComponent<CameraFollowTarget>();
    // The fight's framing keeps the hero, its raised weapon and its health bar in view.
    auto& framing = humanoid.Hip().Entity->AddComponent<FramingTarget>();
    // The extra 0.25 leaves a margin over the point the bar follows: a bar offset of 1.2 gives
    // 1.45.
    framing.Above = settings.BarOffset.y + 0.25f;
    framing.Below = 1.05f;
    framing.Side = 0.7f;

    // Skins go before effects: BuildSkins creates the parent of the weapon models, which the
    // weapon upgrade looks up by name and dereferences.
    BuildSkins(scene, root, weapon, humanoid, body, settings);
    BuildEffects(scene, root, weapon, humanoid, settings);
    return root;
}

void HeroBuilder::AddLimbComponents(const Humanoid& humanoid, const HeroSettings& settings) {
    for (const std::string& name : humanoid.LimbNames) {
        engine::Entity& limb = *humanoid.Limb(name).Entity;
        // Lava damage is switched on only for limbs named in LavaLimbs. A name there that matches
        // no limb has no effect.
        const bool lava = std::find(settings.LavaLimbs.begin(), settings.LavaLimbs.end(), name) != settings.LavaLimbs.end();
        limb.AddComponent<PlayerRagdollCollider>().SetApplyDamageFromLava(lava);
        const MovingLimbSettings moving = settings.MovingFor(name);
        // The first entry of LimbNames is taken as the root limb, so the order of that list
        // matters. It gets the root kind of movement unit and the rest get the base kind.
        const bool isRoot = name == humanoid.LimbNames.front();
        MovementSettingsUnitBase& unit = isRoot ? limb.AddComponent<MovementSettingsUnitRoot>()
                                                : limb.AddComponent<MovementSettingsUnitBase>();
        // Each limb needs a joint, the root limb included, since the pointer is dereferenced for
        // all of them.
        const engine::ConfigurableJoint& joint = *humanoid.Limb(name).Joint;
        // A drive left out of the content keeps the spring the joint was built with: for a built
        // spring of 300 the moving value is 300 too. A drive given as 0 counts as set and stays 0.
        // The mass has no such fallback here.
        unit.SetMovingSettings(moving.Mass, moving.AngularXDrive.value_or(joint.AngularXDrive().PositionSpring),
                               moving.AngularYZDrive.value_or(joint.AngularYZDrive().PositionSpring));
    }
}

engine::Entity& HeroBuilder::BuildWeapon(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                         const HeroSettings& settings) {
    engine::Entity& weapon = scene.CreateEntity(kWeaponName, &root.GetTransform());
    weapon.SetLayer(PhysicsLayers::PlayerWeapon);
    weapon.GetTransform().SetLocalPosition(settings.GripPosition);
    weapon.GetTransform().SetLocalRotation(BladeRotation(settings.Pointing));
    auto& body = weapon.AddComponent<engine::RigidBody>();
    body.SetMass(settings.WeaponMass);
    body.SetDrag(settings.WeaponDrag);
    body.SetAngularDrag(settings.WeaponAngularDrag);
    // A swung weapon can cover more than its own width in one physics step; continuous collision
    // keeps it from passing through what lies between.
    body.SetContinuousCollision(true);
    // The hand holds the grip in place and lets the weapon turn freely: the joystick aims it.
    auto& grip = weapon.AddComponent<engine::ConfigurableJoint>();
    // The Grip setting must name a limb of this body, since its rigid body becomes the other end
    // of the joint.
    grip.SetConnectedBody(humanoid.Limb(settings.Grip).Body);
    grip.SetXMotion(engine::JointMotion::Locked);
    grip.SetYMotion(engine::JointMotion::Locked);
    grip.SetZMotion(engine::JointMotion::Locked);
    auto& unit = weapon.AddComponent<MovementSettingsUnitWeapon>();
    // Only the mass comes from content here. Both springs are zero while moving, in line with a
    // weapon that turns freely about the grip.
    unit.SetMovingSettings(settings.WeaponMovingMass, 0.0f, 0.0f);
    // One solid shape for every model: a weapon skin changes only the look.
    engine::Entity& hitbox = scene.CreateEntity(kHitboxName, &weapon.GetTransform());
    // The layer is set separately on the weapon, on the hitbox and on each piece, so a collider
    // entity added here needs it too.
    hitbox.SetLayer(PhysicsLayers::PlayerWeapon);
    for (size_t i = 0; i < settings.WeaponHitbox.size(); ++i) {
        const WeaponPart& part = settings.WeaponHitbox[i];
        engine::Entity& piece = scene.CreateEntity("Part" + std::to_string(i), &hitbox.GetTransform());
        piece.SetLayer(PhysicsLayers::PlayerWeapon);
        piece.GetTransform().SetLocalPosition(part.Position);
        HumanoidBuilder::AddCollider(piece, part.Shape, 1.0f);
    }
    return weapon;
}

void HeroBuilder::BuildSkins(engine::Scene& scene, engine::Entity& root, engine::Entity& weapon,
                             const Humanoid& humanoid, const HumanoidParameters& body, const HeroSettings& settings) {
    auto& skins = root.AddComponent<PlayerSkinController>();
    // The drawn models under one parent, which the damage upgrade grows.
    engine::Entity& models = scene.CreateEntity(kWeaponModelsName, &weapon.GetTransform());
    for (const WeaponModelSettings& model : settings.Weapons) {
        engine::Entity& modelRoot = scene.CreateEntity("Weapon_" + std::to_string(model.Id), &models.GetTransform());
        for (size_t i = 0; i < model.Parts.size(); ++i) {
            const WeaponPart& part = model.Parts[i];
            engine::Entity& piece = scene.CreateEntity("Part" + std::to_string(i), &modelRoot.GetTransform());
            piece.GetTransform().SetLocalPosition(part.Position);
            piece.AddComponent<engine::MeshRenderer>(HumanoidBuilder::ShapeOf(part.Shape, 1.0f),
                                                     engine::Material::Create(part.Colour, model.Name));
        }
        // A weapon is registered as a single entity, the parent of its parts. A body form below
        // needs a list instead, because its pieces hang on different limbs.
        skins.AddWeaponData({model.Id, {engine::Ref<engine::Entity>(modelRoot)}});
    }
    // One flash per body form and colour, so that every limb returns to its own colour.
    std::map<std::pair<int, std::string>, std::vector<engine::MeshRenderer*>> flashed;
    for (const BodyFormSettings& form : settings.BodyForms) {
        PlayerSkinController::SkinData skin{form.Id, {}};
        for (const std::string& name : humanoid.LimbNames) {
            // The body parameters must contain each limb name of the built humanoid, as the result
            // of Find is dereferenced unchecked.
            const LimbParameters& limb = *body.Find(name);
            engine::Entity& look = scene.CreateEntity("Form_" + std::to_string(form.Id), &humanoid.Limb(name).Entity->GetTransform());
            auto colour = form.Colours.find(limb.Colour);
            // A form's colour wins over the body's colour of the same name. A name the form leaves
            // out must exist in the body's colours, because at throws for a missing key.
            const glm::vec4 tint = colour != form.Colours.end() ? colour->second : body.Colours.at(limb.Colour);
            auto& renderer = look.AddComponent<engine::MeshRenderer>(
                HumanoidBuilder::ShapeOf(FormShape(limb.Shape, form, name == HumanoidBuilder::kHead), 1.0f),
                engine::Material::Create(tint, form.Name));
            // Limbs are grouped by the name of their colour and not by its value, so two names
            // with the same tint still get separate flashes.
            flashed[{form.Id, limb.Colour}].push_back(&renderer);
            skin.Model.emplace_back(look);
        }
        for (size_t i = 0; i < form.Extras.size(); ++i) {
            const BodyExtra& extra = form.Extras[i];
            engine::Entity& piece = scene.CreateEntity("Form_" + std::to_string(form.Id) + "_Extra" + std::to_string(i),
                                                       &humanoid.Limb(extra.Limb).Entity->GetTransform());
            piece.GetTransform().SetLocalPosition(extra.Position);
            auto& renderer = piece.AddComponent<engine::MeshRenderer>(HumanoidBuilder::ShapeOf(extra.Shape, 1.0f),
                                                                      engine::Material::Create(extra.Colour, form.Name));
            // Each extra has a key of its own, even when two of them look alike. Limb colours
            // share this key space, so none should be named like extra0, or it would join that
            // extra's group.
            flashed[{form.Id, "extra" + std::to_string(i)}].push_back(&renderer);
            skin.Model.emplace_back(piece);
        }
        skins.AddSkinData(std::move(skin));
    }
    engine::Entity& flashes = scene.CreateEntity("DamageFlashes", &root.GetTransform());
    // The phone buzzes once per hit, not once per colour.
    std::vector<DamageEffectCharacter*> group;
    for (const auto& [key, renderers] : flashed) {
        // All the flashes are components of the same type on one entity; the group on the root
        // keeps them together.
        auto& flash = flashes.AddComponent<DamageEffectCharacter>();
        flash.SetRenderers(renderers);
        // The group is empty only for the first flash, so that one alone vibrates. Two forms with
        // three colours each and no extras make six flashes, five of them without vibration.
        flash.SetVibrateOnApplyDamage(group.empty());
        group.push_back(&flash);
    }
    root.AddComponent<DamageFlashGroup>().SetFlashes(group);
}

void HeroBuilder::BuildEffects(engine::Scene& scene, engine::Entity& root, engine::Entity& weapon,
                               const Humanoid& humanoid, const HeroSettings& settings) {
    engine::Entity& weaponSparks = scene.CreateEntity("RageSparks", &weapon.GetTransform());
    // Half a unit along +Z, the blade axis, so the sparks come from the blade and not from the
    // grip at the weapon's origin.
    weaponSparks.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    auto& sparks = weaponSparks.AddComponent<engine::ParticleSystem>(RageSparks(settings.RageColour));

    engine::Entity& spine = *humanoid.Limb(HumanoidBuilder::kSpine).Entity;
    engine::Entity& cape = scene.CreateEntity("Cape", &spine.GetTransform());
    // Behind the back, towards the camera.
    cape.GetTransform().SetLocalPosition({0.0f, -0.15f, -0.14f});
    cape.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box({0.4f, 0.75f, 0.02f}),
                                            engine::Material::Create(settings.CapeColour, "Cape"));

    engine::Entity& confettiEntity = scene.CreateEntity("Confetti", &humanoid.Hip().Entity->GetTransform());
    confettiEntity.GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    auto& confetti = confettiEntity.AddComponent<engine::ParticleSystem>(Confetti(settings.ConfettiColours));

    root.AddComponent<PlayerEffectsController>().SetEffects({engine::Ref<engine::ParticleSystem>(sparks)}, &cape, &confetti);
    BuildUpgradeAnimations(scene, root, weapon, humanoid);
}

void HeroBuilder::BuildUpgradeAnimations(engine::Scene& scene, engine::Entity& root, engine::Entity& weapon,
                                         const Humanoid& humanoid) {
    // Found again on the root, where Build added it. Both the controller and its health bar must
    // be set by now, as they are dereferenced below.
    auto* health = root.GetComponent<PlayerHealthController>();
    engine::Entity& hip = *humanoid.Hip().Entity;
    engine::Entity& healthBurst = scene.CreateEntity("HealthUpgradeFX", &hip.GetTransform());
    healthBurst.GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    auto& healthParticles = healthBurst.AddComponent<engine::ParticleSystem>(UpgradeBurst({0.35f, 1.0f, 0.45f, 1.0f}));
    auto& healthAnimation = root.AddComponent<HealthUpgradeAnimation>();
    healthAnimation.SetParts(*health, *health->HealthBar(), &healthParticles);
    // The link goes both ways: the animation shows and hides the bar through the controller, and
    // the controller gets the animation in return.
    health->SetHealthUpgradeAnimation(healthAnimation);

    engine::Entity& weaponBurst = scene.CreateEntity("WeaponUpgradeFX", &weapon.GetTransform());
    weaponBurst.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    auto& weaponParticles = weaponBurst.AddComponent<engine::ParticleSystem>(UpgradeBurst({1.0f, 0.45f, 0.2f, 1.0f}));
    // Relies on BuildSkins having used the same name for a child of the weapon. Passing this
    // parent instead of the weapon makes the upgrade act on the look and not on the hitbox.
    engine::Entity& models = weapon.GetTransform().Find(kWeaponModelsName)->GetEntity();
    root.AddComponent<WeaponUpgradeAnimation>().SetParts(models, &weaponParticles);

    // Like the health burst, it hangs on the hip so that it moves with the body, while the
    // component that plays it sits on the root.
    engine::Entity& coinBurst = scene.CreateEntity("CoinUpgradeFX", &hip.GetTransform());
    coinBurst.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto& coinParticles = coinBurst.AddComponent<engine::ParticleSystem>(UpgradeBurst({1.0f, 0.82f, 0.2f, 1.0f}));
    root.AddComponent<CoinUpgradeAnimation>().SetParticleSystem(coinParticles);
}

}  // namespace game
