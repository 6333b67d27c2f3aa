#pragma once

#include "engine/content/ContentNode.h"
#include "engine/render/ParticleSettings.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>

namespace game {

// The tuning of the level's pickups, destructibles, hazards and their effects, as the files of
// content/props/ give it. Sizes in world units, times in seconds, angles in degrees.
struct PickupSettings {
    int Amount = 1;
    float Size = 0.4f;  // the model's height
    float TriggerRadius = 0.4f;
    glm::vec4 Colour{1.0f};
    glm::vec4 DetailColour{1.0f};
    float SpinSpeed = 180.0f;  // degrees per second of the idle spin
    float BobHeight = 0.1f;  // world units of the idle bob
    engine::ParticleSettings Burst;
};

struct MedKitSettings {
    int HealthCount = 100;
    float RotateSpeed = 90.0f;
    float Size = 0.5f;
    float TriggerRadius = 0.45f;
    glm::vec4 Colour{1.0f};
    glm::vec4 CrossColour{0.85f, 0.1f, 0.1f, 1.0f};
    engine::ParticleSettings Burst;
    engine::ParticleSettings Idle;
};

struct BlockDropSettings {
    float BlocksForOneEnemy = 100.0f;
    float Size = 0.6f;
    glm::vec4 Colour{0.2f, 0.45f, 1.0f, 1.0f};
};

struct BloodSettings {
    float DelayBeforeReturningToThePool = 3.0f;
    int Prewarm = 8;
    engine::ParticleSettings Drops;
    engine::ParticleSettings Mist;
};

struct BoxSettings {
    float Strength = 50.0f;
    float MinimumDamageThreshold = 10.0f;
    float Mass = 2.0f;
    glm::vec3 Size{0.8f};
    glm::vec4 Colour{0.7f, 0.5f, 0.28f, 1.0f};
    glm::vec4 TrimColour{0.45f, 0.3f, 0.15f, 1.0f};
    engine::ParticleSettings Splinters;
};

// The treasure chest that stands in some levels and pays coins through the reward popup.
struct LevelChestSettings {
    float Strength = 50.0f;
    float MinimumDamageThreshold = 10.0f;
    double CoinsAmount = 100.0;
    float Mass = 4.0f;
    glm::vec3 Size{1.0f, 0.7f, 0.7f};
    glm::vec4 Colour{0.56f, 0.33f, 0.14f, 1.0f};
    glm::vec4 LidColour{0.4f, 0.22f, 0.09f, 1.0f};
    glm::vec4 GoldColour{1.0f, 0.8f, 0.25f, 1.0f};
    engine::ParticleSettings Splinters;
    engine::ParticleSettings Coins;
};

struct CrateSettings {
    float Health = 50.0f;
    float Mass = 3.0f;
    glm::vec3 Size{1.0f};
    int PiecesPerSide = 2;
    float PieceMass = 0.2f;
    glm::vec4 Colour{0.58f, 0.4f, 0.22f, 1.0f};
    glm::vec4 PieceColour{0.5f, 0.34f, 0.18f, 1.0f};
};

struct BarrelSettings {
    float ExplosionRadius = 5.0f;
    float ExplosionForce = 500.0f;
    float BarrelActivationRadius = 1.0f;
    float BarrelDamage = 20.0f;
    float BarrelActivationLimit = 30.0f;
    float Mass = 5.0f;
    float Radius = 0.35f;
    float Height = 1.0f;
    glm::vec4 Colour{0.8f, 0.12f, 0.1f, 1.0f};
    glm::vec4 BandColour{0.25f, 0.25f, 0.25f, 1.0f};
    engine::ParticleSettings Explosion;
};

// The damage flashes: towards this colour, in ticks of this length; the barrel's fuse blink.
struct DamageFlashSettings {
    glm::vec4 Colour{1.0f, 0.0f, 0.0f, 1.0f};
    float TickDuration = 0.15f;
    float BarrelDuration = 3.0f;
    float BarrelTicksCount = 3.0f;
};

struct HazardSettings {
    float LavaDamagePerSec = 25.0f;
    glm::vec4 LavaColour{1.0f, 0.35f, 0.05f, 1.0f};
    float SawDamagePerSec = 25.0f;
    float SawRadius = 0.6f;
    float SawSpeed = 360.0f;
    glm::vec4 SawColour{0.75f, 0.75f, 0.8f, 1.0f};
};

struct PropsSettings {
    // The layers whose colliders collect pickups: the player character's.
    uint32_t PlayerMask = 0;
    // The layers whose objects break boxes.
    uint32_t WhatCanDestroy = 0;

    PickupSettings Coin;
    PickupSettings Gem;
    PickupSettings Block;
    PickupSettings Key;
    MedKitSettings MedKit;
    BlockDropSettings BlockDrop;
    BloodSettings Blood;
    BoxSettings Box;
    LevelChestSettings Chest;
    CrateSettings Crate;
    BarrelSettings Barrel;
    DamageFlashSettings DamageFlash;
    HazardSettings Hazards;

    // Reads Pickups.json, Destructibles.json, Hazards.json and Effects.json from the folder.
    // Throws engine::ContentError naming the file and the field: a missing file, an unknown or
    // mistyped field, an unknown layer name, a value out of its range.
    static PropsSettings Load(const std::filesystem::path& folder);
    // content/props/, read once.
    static const PropsSettings& Default();
    static std::filesystem::path DefaultFolder();

    // Particle effects as content writes them: {"count": 12, "speed": [2, 4], "lifetime": [0.3, 0.6],
    // "size": [0.05, 0.1], "colour": [1, 0.8, 0.2], "colours": [...], "gravity": 1, "drag": 0,
    // "endSize": 0.2, "radius": 0.1, "duration": 1, "rate": 0, "looping": false, "cubes": false}.
    static engine::ParticleSettings ReadParticles(const engine::ContentNode& node);
    // Layer names as PhysicsLayers names them ("Player", "PlayerWeapon", ...).
    static uint32_t ReadLayerMask(const engine::ContentNode& node);
};

}  // namespace game
