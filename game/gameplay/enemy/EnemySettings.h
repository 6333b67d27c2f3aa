#pragma once

#include "engine/content/ContentNode.h"
#include "engine/render/ParticleSettings.h"
#include "game/gameplay/enemy/BodyPartType.h"
#include "game/gameplay/enemy/DestructionType.h"
#include "game/gameplay/ragdoll/HumanoidParameters.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class EnemyKind { Melee, Shooter, Bomber, Thrower, Special, Neutral };

// One breakable part of an enemy: its limbs (the first carries the part) and where it is cut
// off: the joint of that limb to its parent, where the blood spurts and the loose copy starts.
struct EnemyPartSettings {
    std::string Name;
    std::vector<std::string> Limbs;
    DestructionType Destruction = DestructionType::Destructible;
    BodyPartType Type = BodyPartType::Other;
};

// A drawn and solid piece of a weapon, in the weapon's frame (the grip at the origin, +Z along it).
struct EnemyWeaponPiece {
    LimbShape Shape;
    glm::vec3 Position{0.0f};
    glm::vec4 Colour{1.0f};
};

// A weapon held in a hand by a joint, in the body's build frame (facing +Z, feet at y 0).
struct EnemyWeaponSettings {
    std::string Hand;  // the limb that holds it ("ForearmR")
    glm::vec3 Grip{0.0f};
    glm::vec3 Pointing{0.0f, 0.0f, 1.0f};
    float Mass = 0.5f;
    std::vector<EnemyWeaponPiece> Pieces;
    // Melee limits: damage = clamp(impulse * multiplier, min, max).
    float MinDamage = 0.0f;
    float MaxDamage = 10.0f;
    float Multiplier = 1.0f;
};

// A limb that hurts the player when it hits (a fist).
struct EnemyFistSettings {
    std::string Limb;
    float MinDamage = 0.0f;
    float MaxDamage = 5.0f;
    float Multiplier = 0.5f;
};

struct ProjectileSettings {
    std::string Name;  // also the name of its pool
    float Damage = 20.0f;
    bool Explosive = false;
    float Radius = 0.06f;
    float Length = 0.0f;  // above 0: a bolt this long along its flight, else a ball
    float Mass = 0.1f;
    bool UseGravity = false;
    glm::vec4 Colour{0.2f, 0.2f, 0.2f, 1.0f};
    glm::vec4 ImpactColour{1.0f, 0.6f, 0.1f, 1.0f};
};

// How a ranged enemy fires: from a spawn point on its weapon (or over its head), every few seconds.
struct EnemyRangedSettings {
    glm::vec3 Spawn{0.0f};  // in the weapon's frame, or the body's build frame without a weapon
    float MinCooldown = 2.0f;
    float MaxCooldown = 4.0f;
    float Velocity = 10.0f;
    bool Lobbed = false;
    ProjectileSettings Projectile;
};

struct EnemyBombSettings {
    float ExplosionRadius = 5.0f;
    float ExplosionForce = 500.0f;
    float ActivationRadius = 1.0f;
    float Damage = 20.0f;
    float FuseSeconds = 3.0f;
    // The fuse lights by itself when the player's hip comes this close (0: only at death).
    float TriggerRange = 0.0f;
};

// How a fighter closes in and strikes: it hops towards the player when farther than its reach and
// within its jump range, and swings its weapon arm when within reach.
struct EnemyFightSettings {
    float Reach = 1.8f;
    float JumpRange = 9.0f;
    float MinJumpInterval = 2.5f;
    float MaxJumpInterval = 4.0f;
    float Hop = 2.0f;  // metres covered by one jump
    float JumpUp = 3.0f;  // upward speed given by a jump, m/s
    float MinSwingInterval = 1.0f;
    float MaxSwingInterval = 2.0f;
    float SwingSeconds = 0.5f;
    float SwingSpeed = 9.0f;  // m/s given to the weapon towards the player at the slash
    float TurnRate = 2.0f;  // how fast it turns to face the player, per second
};

// One kind of enemy as content/enemies/<Name>.json describes it.
struct EnemySettings {
    std::string Name;
    EnemyKind Kind = EnemyKind::Melee;
    std::string Body = "Humanoid";
    // The body with its extra limbs and this kind's colours.
    HumanoidParameters BodyParameters;
    float Scale = 1.0f;
    std::map<std::string, glm::vec4> Colours;
    glm::vec4 BloodColour{0.7f, 0.04f, 0.04f, 1.0f};
    float Health = 100.0f;
    float Bounty = 300.0f;
    float DamageLimit = 5.0f;
    float DamageApplyDelay = 0.25f;
    float DestroyDelay = 3.0f;
    std::vector<EnemyPartSettings> Parts;
    // A boss's name (a translation key) for the boss bar across the top of the screen; empty: no boss bar.
    std::string Title;
    glm::vec3 BarOffset{0.0f, 1.0f, 0.0f};
    glm::vec2 BarSize{120.0f, 16.0f};  // canvas units of the reference screen
    glm::vec4 BarFill{0.9f, 0.25f, 0.2f, 1.0f};
    glm::vec4 BarBack{0.1f, 0.1f, 0.1f, 1.0f};
    std::vector<EnemyWeaponSettings> Weapons;
    std::vector<EnemyFistSettings> Fists;
    std::optional<EnemyFightSettings> Fight;
    std::optional<EnemyRangedSettings> Ranged;
    std::optional<EnemyBombSettings> Bomb;
    // Bones of the animated copy held turned (degrees about X, Y, Z) over the idle pose: a gun arm
    // raised, a bomb hugged.
    std::map<std::string, glm::vec3> Pose;

    // The values a level gives one enemy ("health", "damage", "fireInterval", "throwInterval",
    // "explosionRadius", "fuseSeconds", "bounty"), over this kind's own.
    EnemySettings Tuned(const engine::ContentNode& tuning) const;

    // Throws engine::ContentError naming the file and the field.
    static EnemySettings Read(const engine::ContentNode& node, const std::string& name);
    static EnemySettings Load(const std::filesystem::path& file);
    // content/enemies/<name>.json, each read once.
    static const EnemySettings& Named(const std::string& name);
    static std::filesystem::path FolderPath();
};

}  // namespace game
