/*
 * Assembles a complete enemy from its settings: humanoid body, health and bar, breakable parts,
 * the behaviour of its kind, damage flash, overlay, facade and, where set, pose and fight loop.
 * Build fixes the order, because later steps look up components or take pointers that earlier ones
 * made. Built carries such pointers from BuildType and BuildOverlay back to Build. Lengths in the
 * settings are unscaled, so the steps multiply them by the enemy's scale.
 */
#include "game/gameplay/enemy/EnemyBuilder.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/core/CameraController.h"
#include "game/core/GameStateManager.h"
#include "game/core/level/Timer.h"
#include "game/gameplay/enemy/DamageFlashGroup.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/core/camera/FramingTarget.h"
#include "game/gameplay/enemy/EnemyFightLoop.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyNeutral.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/EnemySpecial.h"
#include "game/gameplay/enemy/EnemyThrower.h"
#include "game/gameplay/enemy/FightPose.h"
#include "game/gameplay/enemy/PointsLabel.h"
#include "game/gameplay/enemy/ProjectileBuilder.h"
#include "game/gameplay/enemy/ScreenFollower.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/EnemyRagdollController.h"
#include "game/gameplay/ragdoll/PhysicsLayers.h"
#include "game/persistence/GameSaveManager.h"
#include "game/ui/UIFacade.h"

#include <glm/gtc/quaternion.hpp>

#include <map>

namespace game {

namespace {

// Seconds of the idle cycle the start of each enemy's idle animation is drawn from.
constexpr float kIdleCycleSeconds = 3.5f;
constexpr int kOverlaySortOrder = 5;

// Ends the batch when the scope is left, by return or by exception, so a begun batch cannot stay
// open. It keeps a reference, so the scene must outlive it.
class BatchScope {
public:
    explicit BatchScope(engine::Scene& scene) : _scene(scene) { _scene.BeginBatch(); }
    ~BatchScope() { _scene.EndBatch(); }

private:
    engine::Scene& _scene;
};

// Searching backwards from position 0 can match at the start alone, which makes this a prefix
// test: ShinL and ThighR pass, while a name with Shin further in does not.
bool IsLowerLimb(const std::string& name) { return name.rfind("Shin", 0) == 0 || name.rfind("Thigh", 0) == 0; }

// Goes by the last letter of the limb's name, so HandR is right and anything else counts as left.
// The empty check comes first because back() needs at least one character.
bool IsRightHand(const std::string& limb) { return !limb.empty() && limb.back() == 'R'; }

// The rotation that turns a weapon's length (+Z) to the direction it points in when built.
glm::quat PointingRotation(const glm::vec3& pointing) {
    // Builds the shortest turn from +Z to the direction; pointing along +X gives 90 degrees about
    // +Y. The direction may have any length except zero, which cannot be normalised.
    return glm::quat(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(pointing));
}

// A limb's place relative to its parent limb, for a point given in the body's build frame.
glm::vec3 InParentLimb(const HumanoidParameters& body, const LimbParameters& limb, const glm::vec3& point, float scale) {
    // Both places are in the unscaled build frame, so they are subtracted first and scaled after.
    // A point at (0.2, 1.4, 0) on a parent at (0, 1.2, 0) with scale 2 becomes (0.4, 0.4, 0). A
    // limb without a parent is measured from the frame's origin.
    const LimbParameters* parent = limb.Parent.empty() ? nullptr : body.Find(limb.Parent);
    return (point - (parent ? parent->Position : glm::vec3(0.0f))) * scale;
}

// A burst of 30 plus 18 a second over 1.5 seconds makes about 57 particles in one run, well under
// the cap of 120.
engine::ParticleSettings CutBlood(const glm::vec4& colour) {
    engine::ParticleSettings blood;
    blood.Duration = 1.5f;
    blood.StartColour = colour;
    blood.StartLifetime = {0.4f, 0.9f};
    blood.StartSpeed = {1.0f, 3.2f};
    blood.StartSize = {0.04f, 0.08f};
    blood.GravityModifier = 1.0f;
    blood.Drag = 0.4f;
    blood.BurstCount = 30;
    blood.RateOverTime = 18.0f;
    blood.MaxParticles = 120;
    blood.Shape = engine::EmitterShape::Hemisphere;
    blood.ShapeRadius = 0.05f;
    blood.RenderMode = engine::ParticleRenderMode::Cube;
    return blood;
}

// Loops, because the length of the fuse is set elsewhere; the bomber stops it when the blast
// comes. At 45 a second and at most 0.45 seconds of life, about 20 flames exist at once.
engine::ParticleSettings FuseFire() {
    engine::ParticleSettings fire;
    fire.Looping = true;
    fire.Duration = 1.0f;
    fire.StartColour = {1.0f, 0.55f, 0.1f, 1.0f};
    fire.ColourChoices = {{1.0f, 0.8f, 0.2f, 1.0f}, {1.0f, 0.45f, 0.05f, 1.0f}, {0.9f, 0.2f, 0.05f, 1.0f}};
    fire.StartLifetime = {0.2f, 0.45f};
    fire.StartSpeed = {0.6f, 1.6f};
    fire.StartSize = {0.04f, 0.09f};
    fire.BurstCount = 0;
    fire.RateOverTime = 45.0f;
    fire.EndSizeFactor = 0.2f;
    fire.Shape = engine::EmitterShape::Cone;
    fire.ConeAngleDegrees = 30.0f;
    return fire;
}

// The speed follows the radius, so a wider blast also looks wider: a radius of 5 throws particles
// at 4 to 10. The drag slows them while they swell to twice their size.
engine::ParticleSettings Blast(float radius) {
    engine::ParticleSettings blast;
    blast.Duration = 0.4f;
    blast.ColourChoices = {{1.0f, 0.85f, 0.3f, 1.0f}, {1.0f, 0.45f, 0.1f, 1.0f}, {0.35f, 0.3f, 0.28f, 1.0f}};
    blast.StartLifetime = {0.4f, 0.9f};
    blast.StartSpeed = {radius * 0.8f, radius * 2.0f};
    blast.StartSize = {0.2f, 0.45f};
    blast.Drag = 2.5f;
    blast.EndSizeFactor = 2.0f;
    blast.BurstCount = 90;
    blast.MaxParticles = 120;
    blast.ShapeRadius = 0.3f;
    return blast;
}

}  // namespace

// Results that one build step leaves for another. BuildType fills the weapon bodies and the
// bomber, BuildOverlay reads the bomber and fills the points label, and Build hands them on to the
// facade and the fight loop. Bomber stays null for the other kinds.
struct EnemyBuilder::Built {
    std::vector<engine::RigidBody*> WeaponBodies;
    EnemyBomber* Bomber = nullptr;
    PointsLabel* Points = nullptr;
};

engine::Entity& EnemyBuilder::Build(engine::Scene& scene, engine::Transform* parent, const EnemySettings& settings) {
    // Opened first so that it closes last, after everything below has been created.
    BatchScope batch(scene);
    if (parent) {
        // The level's block drop first, so it is ready when the enemy set-up starts it.
        CollectedBlocksController::ForLevel(parent->GetEntity());
        EnemyInitializer::EnsureOn(parent->GetEntity());
    }
    engine::Entity& root = scene.CreateEntity(settings.Name, parent);
    root.SetTag("Enemy");
    root.SetLayer(PhysicsLayers::Enemy);
    // The random phase starts the idle cycle somewhere between 0 and 3.5 seconds, so enemies built
    // together do not sway in unison.
    const Humanoid humanoid = HumanoidBuilder::Build(
        scene, root, settings.BodyParameters,
        {.Layer = PhysicsLayers::Enemy,
         .Scale = settings.Scale,
         .AnimatedCopy = true,
         .IdlePhase = scene.GetWorld().GetRandom().Range(0.0f, kIdleCycleSeconds)});
    // Must come before BuildParts and the facade, which both fetch the ragdoll collider this puts
    // on the limbs.
    AddLimbs(humanoid);
    root.AddComponent<EnemyRagdollController>();

    auto& health = root.AddComponent<EnemyHealthController>();
    health.SetMaxHealth(settings.Health);
    health.Title = settings.Title;
    HealthBarUI& bar = HealthBarUI::Build(
        scene, &root.GetTransform(), {.Size = settings.BarSize * settings.Scale, .FillColour = settings.BarFill, .BackColour = settings.BarBack});
    const glm::vec3 barOffset = settings.BarOffset * settings.Scale;
    bar.SetFollow(humanoid.Hip().Entity->GetTransform(), barOffset);
    // Puts the bar at its followed place at once, using the same offset from the hip as the follow
    // set just above.
    bar.GetTransform().SetLocalPosition(humanoid.Hip().Entity->GetTransform().LocalPosition() + barOffset);
    health.SetHealthBar(bar);

    auto& parts = root.AddComponent<EnemyBodyPartController>();
    // The values are matched to the tuning's fields by position, so their order has to follow the
    // struct.
    parts.SetTuning({settings.DamageLimit, settings.DamageApplyDelay, settings.DestroyDelay});
    parts.SetBodyParts(BuildParts(scene, humanoid, settings));

    Built built;
    // Comes before the overlay, which adds a countdown when this step has made a bomber.
    EnemyType& type = BuildType(scene, root, humanoid, settings, built);
    // Leaves the flash group on the root, where the facade's set-up looks it up a few lines below.
    BuildFlash(root, humanoid);
    BuildOverlay(scene, root, humanoid, settings, built);

    auto& facade = root.AddComponent<EnemyFacade>();
    facade.SetParts({&type, &parts, &health, humanoid.Hip().Entity->GetComponent<EnemyRagdollCollider>(), built.Points});
    facade.SetDamageEffect(root.GetComponent<DamageFlashGroup>());
    facade.SetBounty(settings.Bounty);
    facade.SetParticleSystemsColor(settings.BloodColour);
    // The gameplay camera keeps the body, its health bar included, in view until it dies.
    auto& framing = humanoid.Hip().Entity->AddComponent<FramingTarget>();
    // Reaches a little past the bar: with a bar offset of 1.0 and a scale of 2 the frame extends
    // 2.4 above the hip.
    framing.Above = (settings.BarOffset.y + 0.2f) * settings.Scale;
    framing.Below = 1.05f * settings.Scale;
    framing.Side = 0.45f * settings.Scale;
    // Holds a checked reference instead of a plain pointer, because the camera may ask after the
    // facade is gone; the answer is then that the enemy need not be framed.
    framing.InFrame = [facadeRef = engine::Ref<EnemyFacade>(facade)] {
        const EnemyFacade* alive = facadeRef.Get();
        return alive && !alive->IsDead();
    };

    FightPose* pose = nullptr;
    // A fight needs the pose even when no bone is held, so either setting creates it. It goes on
    // the animated copy's root, not on the physical body.
    if (!settings.Pose.empty() || settings.Fight) {
        pose = &humanoid.AnimatedRoot->AddComponent<FightPose>();
        for (const auto& [bone, turn] : settings.Pose) pose->Hold(bone, turn);
        if (!settings.Weapons.empty()) {
            const std::string& hand = settings.Weapons.front().Hand;
            // The first weapon decides which arm swings: its hand and the limb that hand hangs
            // from. The hand has to be a limb of the body settings, as its entry is read directly.
            pose->SetSwingBones(settings.BodyParameters.Find(hand)->Parent, hand);
        }
    }
    if (settings.Fight) {
        auto& fight = root.AddComponent<EnemyFightLoop>();
        // An enemy without a bomb passes a trigger range of 0.
        fight.SetSettings(*settings.Fight, settings.Bomb ? settings.Bomb->TriggerRange : 0.0f);
        // The pose is set here, since the branch above creates one for any enemy that fights. The
        // bomber may be null.
        fight.SetParts({&facade, humanoid.Hip().Body, pose, built.WeaponBodies, built.Bomber});
    }
    return root;
}

void EnemyBuilder::AddLimbs(const Humanoid& humanoid) {
    for (const std::string& name : humanoid.LimbNames) {
        auto& limb = humanoid.Limb(name).Entity->AddComponent<EnemyRagdollCollider>();
        limb.SetApplyDamageLayers(PhysicsLayers::PlayerStrikeMask);
        // Lava harms through shins and thighs alone; other limbs can touch it without damage from
        // this rule.
        limb.SetApplyDamageFromLava(IsLowerLimb(name));
    }
}

// Makes one component per part setting. The first limb listed matters most: it carries the
// component, gives the part its position and decides where the cut lies. A part therefore needs at
// least one limb, and its limbs must exist in the body.
std::vector<EnemyBodyPart*> EnemyBuilder::BuildParts(engine::Scene& scene, const Humanoid& humanoid,
                                                     const EnemySettings& settings) {
    std::vector<EnemyBodyPart*> parts;
    const HumanoidParameters& body = settings.BodyParameters;
    for (const EnemyPartSettings& part : settings.Parts) {
        const LimbParameters& first = *body.Find(part.Limbs.front());
        EnemyBodyPart::Parts pieces{part.Name, part.Destruction, part.Type, {}, {}, nullptr};
        for (const std::string& name : part.Limbs) {
            const HumanoidLimb& limb = humanoid.Limb(name);
            pieces.Colliders.push_back(limb.Entity->GetComponent<EnemyRagdollCollider>());
            // A limb may have no renderer of its own; it still takes hits for the part but adds
            // nothing to hide or copy.
            if (limb.Renderer) pieces.Renderers.push_back(limb.Renderer);
        }
        // The blood stays with the stump: at the joint, on the limb the part hangs from.
        engine::Entity& stump = first.Parent.empty() ? *humanoid.Limb(first.Name).Entity : *humanoid.Limb(first.Parent).Entity;
        engine::Entity& cut = scene.CreateEntity(part.Name + "Blood", &stump.GetTransform());
        // The joint is given in the build frame and has to be turned into a place on the parent
        // limb. A part whose first limb has no parent bleeds from that limb's own origin.
        cut.GetTransform().SetLocalPosition(first.Parent.empty() ? glm::vec3(0.0f)
                                                                 : InParentLimb(body, first, first.Anchor, settings.Scale));
        pieces.Blood = &cut.AddComponent<engine::ParticleSystem>(CutBlood(settings.BloodColour));
        auto& component = humanoid.Limb(first.Name).Entity->AddComponent<EnemyBodyPart>();
        component.SetParts(pieces);
        parts.push_back(&component);
    }
    return parts;
}

// Builds a weapon as a physical body beside the limbs: it is a child of the enemy's root, and a
// joint, not the hierarchy, ties it to the hand. The grip is therefore a place in the root's
// frame, and removing the joint is enough to free the weapon.
engine::Entity& EnemyBuilder::BuildWeapon(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                          const EnemyWeaponSettings& weapon, float scale, const std::string& name) {
    engine::Entity& entity = scene.CreateEntity(name, &root.GetTransform());
    entity.SetLayer(PhysicsLayers::EnemyWeapon);
    entity.GetTransform().SetLocalPosition(weapon.Grip * scale);
    entity.GetTransform().SetLocalRotation(PointingRotation(weapon.Pointing));
    auto& body = entity.AddComponent<engine::RigidBody>();
    // Volume grows with the cube of the size, so mass does too: 2 at a scale of 1.5 becomes 2 *
    // 3.375 = 6.75.
    body.SetMass(weapon.Mass * scale * scale * scale);
    body.SetAngularDrag(0.5f);
    // Held fast in the hand until the hand lets go.
    auto& grip = entity.AddComponent<engine::ConfigurableJoint>();
    // The joint is tied to the hand's body, and with three linear and three angular axes locked
    // the weapon cannot shift or turn in the grip.
    grip.SetConnectedBody(humanoid.Limb(weapon.Hand).Body);
    grip.SetXMotion(engine::JointMotion::Locked);
    grip.SetYMotion(engine::JointMotion::Locked);
    grip.SetZMotion(engine::JointMotion::Locked);
    grip.SetAngularXMotion(engine::JointMotion::Locked);
    grip.SetAngularYMotion(engine::JointMotion::Locked);
    grip.SetAngularZMotion(engine::JointMotion::Locked);
    // The pieces have colliders but no bodies of their own, so they move as one with the weapon's
    // body. The layer is set on each piece as well, because the colliders sit on these entities
    // and not on the weapon's.
    for (size_t i = 0; i < weapon.Pieces.size(); ++i) {
        const EnemyWeaponPiece& piece = weapon.Pieces[i];
        engine::Entity& part = scene.CreateEntity("Piece" + std::to_string(i), &entity.GetTransform());
        part.SetLayer(PhysicsLayers::EnemyWeapon);
        part.GetTransform().SetLocalPosition(piece.Position * scale);
        HumanoidBuilder::AddCollider(part, piece.Shape, scale);
        part.AddComponent<engine::MeshRenderer>(HumanoidBuilder::ShapeOf(piece.Shape, scale),
                                                engine::Material::Create(piece.Colour, name));
    }
    return entity;
}

// Adds the one behaviour component that fits the enemy's kind, together with the weapons or charge
// it needs, and returns it for the facade. A shooter and a thrower share the projectile set-up, so
// the shooter's case runs on into the thrower's. Both need ranged settings, a shooter also a
// weapon, and a bomber needs bomb settings.
EnemyType& EnemyBuilder::BuildType(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                   const EnemySettings& settings, Built& built) {
    const float scale = settings.Scale;
    switch (settings.Kind) {
        case EnemyKind::Melee: {
            auto& melee = root.AddComponent<EnemyMelee>();
            EnemyMelee::Side left;
            EnemyMelee::Side right;
            for (size_t i = 0; i < settings.Weapons.size(); ++i) {
                const EnemyWeaponSettings& weapon = settings.Weapons[i];
                // The index keeps the names of several weapons on one enemy apart.
                engine::Entity& entity = BuildWeapon(scene, root, humanoid, weapon, scale, kWeaponName + std::to_string(i));
                auto& blade = entity.AddComponent<EnemyMeleeWeapon>();
                blade.SetJoint(*entity.GetComponent<engine::ConfigurableJoint>());
                blade.SetLimits(weapon.MinDamage, weapon.MaxDamage, weapon.Multiplier);
                (IsRightHand(weapon.Hand) ? right : left).Weapon = &blade;
                // The fight loop gets the bodies of the weapons; fists are limbs and are not added
                // to this list.
                built.WeaponBodies.push_back(entity.GetComponent<engine::RigidBody>());
            }
            for (const EnemyFistSettings& fist : settings.Fists) {
                // A fist needs no entity or joint: the damage component goes straight onto the
                // limb that strikes.
                auto& damaging = humanoid.Limb(fist.Limb).Entity->AddComponent<EnemyDamagingCollider>();
                damaging.SetLimits(fist.MinDamage, fist.MaxDamage, fist.Multiplier);
                (IsRightHand(fist.Limb) ? right : left).Fist = &damaging;
            }
            melee.SetLeft(left);
            melee.SetRight(right);
            return melee;
        }
        case EnemyKind::Shooter: {
            const EnemyWeaponSettings& gunSettings = settings.Weapons.front();
            engine::Entity& entity = BuildWeapon(scene, root, humanoid, gunSettings, scale, kWeaponName);
            engine::Entity& muzzle = scene.CreateEntity("SpawnPoint", &entity.GetTransform());
            // The muzzle is a child of the gun and turns with it, so for a shooter the spawn point
            // is measured from the gun's own origin.
            muzzle.GetTransform().SetLocalPosition(settings.Ranged->Spawn * scale);
            auto& gun = entity.AddComponent<EnemyRangeWeapon>();
            gun.SetJoint(*entity.GetComponent<engine::ConfigurableJoint>());
            gun.SetSpawnPoint(muzzle.GetTransform());
            auto& shooter = root.AddComponent<EnemyShooter>();
            shooter.SetWeapon(gun);
            shooter.SetCooldowns(settings.Ranged->MinCooldown, settings.Ranged->MaxCooldown);
            built.WeaponBodies.push_back(entity.GetComponent<engine::RigidBody>());
            // The gun exists but has nothing to fire yet; the next case gives it its projectile,
            // speed and damage.
            [[fallthrough]];
        }
        case EnemyKind::Thrower: {
            EnemyRangeWeapon* launcher = nullptr;
            // Finds a shooter only when the case above ran on into this one; for a thrower it is
            // null and the branch below builds the launcher.
            EnemyType* type = root.GetComponent<EnemyShooter>();
            if (!type) {
                // A thrower throws from over its head, carried by its torso.
                const LimbParameters& spine = *settings.BodyParameters.Find(HumanoidBuilder::kSpine);
                engine::Entity& hand = scene.CreateEntity("ThrowPoint", &humanoid.Limb(spine.Name).Entity->GetTransform());
                // Here the spawn point is given in the body's build frame, unlike a shooter's, so
                // the spine's position is subtracted to place it on the torso.
                hand.GetTransform().SetLocalPosition((settings.Ranged->Spawn - spine.Position) * scale);
                launcher = &hand.AddComponent<EnemyRangeWeapon>();
                launcher->SetSpawnPoint(hand.GetTransform());
                auto& thrower = root.AddComponent<EnemyThrower>();
                thrower.SetWeapon(*launcher);
                thrower.SetCooldowns(settings.Ranged->MinCooldown, settings.Ranged->MaxCooldown);
                type = &thrower;
            } else {
                // The cast holds because the pointer came from the lookup of exactly this type.
                launcher = static_cast<EnemyShooter*>(type)->Weapon();
            }
            // A copy, which the factory below captures by value, so projectiles can still be built
            // after the enemy's settings are gone.
            const ProjectileSettings projectile = settings.Ranged->Projectile;
            launcher->SetProjectile(projectile.Name, [projectile](engine::Scene& poolScene) -> engine::Entity& {
                return ProjectileBuilder::Build(poolScene, projectile);
            });
            launcher->SetProjectileVelocity(settings.Ranged->Velocity);
            launcher->SetProjectileDamage(projectile.Damage);
            launcher->SetLobbed(settings.Ranged->Lobbed);
            return *type;
        }
        case EnemyKind::Bomber: {
            const EnemyBombSettings& bomb = *settings.Bomb;
            engine::Entity& spine = *humanoid.Limb(HumanoidBuilder::kSpine).Entity;
            engine::Entity& charge = scene.CreateEntity("Bomb", &spine.GetTransform());
            charge.GetTransform().SetLocalPosition(glm::vec3(0.0f, -0.02f, 0.17f) * scale);
            charge.AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(0.17f * scale),
                                                      engine::Material::Create({0.12f, 0.12f, 0.14f, 1.0f}, "Bomb"));
            engine::Entity& fuse = scene.CreateEntity("Fuse", &charge.GetTransform());
            // The charge is a sphere of radius 0.17, so a height of 0.19 puts the flame 0.02 above
            // its top, before scaling.
            fuse.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.19f, 0.0f) * scale);
            auto& fire = fuse.AddComponent<engine::ParticleSystem>(FuseFire());
            // Hangs from the hip, which is also the root bone the bomber takes as the centre of
            // its blast, so effect and force start from the same place.
            engine::Entity& blastEntity = scene.CreateEntity("Blast", &humanoid.Hip().Entity->GetTransform());
            auto& blast = blastEntity.AddComponent<engine::ParticleSystem>(Blast(bomb.ExplosionRadius));
            auto& bomber = root.AddComponent<EnemyBomber>();
            // Matched to the bomber's tuning by position; the last value is the number of blinks.
            bomber.SetTuning({bomb.ExplosionRadius, bomb.ExplosionForce, bomb.ActivationRadius, bomb.Damage, bomb.FuseSeconds, 3});
            // There is no countdown yet. BuildOverlay makes it later and calls SetParts again with
            // the same effects.
            bomber.SetParts(humanoid.Hip().Entity->GetTransform(), nullptr, &blast, &fire);
            built.Bomber = &bomber;
            return bomber;
        }
        case EnemyKind::Special: return root.AddComponent<EnemySpecial>();
        case EnemyKind::Neutral: break;
    }
    // Reached by the neutral kind, and by a value that matches no case, so the caller still gets a
    // behaviour.
    return root.AddComponent<EnemyNeutral>();
}

// Groups the limbs by material object, not by colour value: a body wearing two materials gets two
// flashes, however many limbs share them. Limbs without a renderer are left out. The group is
// added even when it is empty, so the facade's lookup finds one.
void EnemyBuilder::BuildFlash(engine::Entity& root, const Humanoid& humanoid) {
    // One flash per colour worn, so every limb returns to its own colour.
    std::map<const engine::Material*, std::vector<engine::MeshRenderer*>> byMaterial;
    for (const std::string& name : humanoid.LimbNames) {
        if (engine::MeshRenderer* renderer = humanoid.Limb(name).Renderer) byMaterial[renderer->SharedMaterial().get()].push_back(renderer);
    }
    std::vector<DamageEffectCharacter*> flashes;
    for (const auto& [material, renderers] : byMaterial) {
        auto& flash = root.AddComponent<DamageEffectCharacter>();
        flash.SetRenderers(renderers);
        flashes.push_back(&flash);
    }
    root.AddComponent<DamageFlashGroup>().SetFlashes(flashes);
}

// Builds the screen labels that follow the head: the points for any enemy and a countdown for a
// bomber. They hang from a canvas under the enemy's root and so belong to the enemy.
void EnemyBuilder::BuildOverlay(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                const EnemySettings& settings, Built& built) {
    engine::Entity& overlay = scene.CreateEntity(kOverlayName, &root.GetTransform());
    overlay.AddComponent<engine::Canvas>().SortOrder = kOverlaySortOrder;

    engine::Entity& points = scene.CreateEntity(kPointsName, &overlay.GetTransform());
    points.AddComponent<engine::RectTransform>().SizeDelta = {260.0f, 100.0f};
    auto& text = points.AddComponent<engine::Text>();
    text.Value = "100";
    text.FontSize = 72.0f;
    text.Colour = {1.0f, 0.9f, 0.25f, 1.0f};
    // The points float over the scene: a dark rim and shadow keep them readable on sand and ice.
    text.OutlineColour = {0.12f, 0.04f, 0.0f, 0.92f};
    text.OutlineWidth = 0.1f;
    text.ShadowOffset = {0.0f, 0.06f};
    // The offset is in world units above the head and grows with the enemy. At a scale of 2 the
    // points follow 0.7 above the head and the countdown 1.0, which keeps the countdown the higher
    // of the two.
    points.AddComponent<ScreenFollower>().SetTarget(humanoid.Limb(HumanoidBuilder::kHead).Entity->GetTransform(),
                                                    glm::vec3(0.0f, 0.35f * settings.Scale, 0.0f));
    built.Points = &points.AddComponent<PointsLabel>();
    built.Points->SetText(text);
    // Starts hidden, so the text set above is not seen until the label is made active.
    points.SetActive(false);

    if (!built.Bomber) return;
    engine::Entity& timerEntity = scene.CreateEntity("Timer", &overlay.GetTransform());
    timerEntity.AddComponent<engine::RectTransform>().SizeDelta = {96.0f, 96.0f};
    timerEntity.AddComponent<ScreenFollower>().SetTarget(humanoid.Limb(HumanoidBuilder::kHead).Entity->GetTransform(),
                                                         glm::vec3(0.0f, 0.5f * settings.Scale, 0.0f));
    // The visible parts sit under a child of their own, and the timer stays on the entity above,
    // so the picture can be switched without switching off the timer.
    engine::Entity& content = scene.CreateEntity("Content", &timerEntity.GetTransform());
    auto& back = content.AddComponent<engine::Image>();
    back.Sprite = "Circle";
    back.Colour = {0.1f, 0.1f, 0.1f, 0.75f};
    back.RaycastTarget = false;
    engine::Entity& fillEntity = scene.CreateEntity("Fill", &content.GetTransform());
    auto& fill = fillEntity.AddComponent<engine::Image>();
    fill.Sprite = "Circle";
    // A radial fill lets the disc empty or fill around its centre like a clock face.
    fill.Fill = engine::FillMethod::Radial360;
    fill.Colour = {1.0f, 0.75f, 0.2f, 1.0f};
    fill.RaycastTarget = false;
    auto& timer = timerEntity.AddComponent<Timer>();
    timer.SetParts(content, fill);
    // SetParts replaces the four references together, so the hip and the two effects set in
    // BuildType are passed again; leaving the effects out would clear them.
    built.Bomber->SetParts(humanoid.Hip().Entity->GetTransform(), &timer, built.Bomber->ExplosionEffect(),
                           built.Bomber->FireEffect());
}

}  // namespace game
