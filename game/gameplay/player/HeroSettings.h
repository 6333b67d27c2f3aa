#pragma once

#include "engine/content/ContentNode.h"
#include "game/gameplay/ragdoll/HumanoidParameters.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One drawn and solid part of a weapon model, in the weapon's frame (the grip at the origin, the
// blade along +Z).
struct WeaponPart {
    LimbShape Shape;
    glm::vec3 Position{0.0f};
    glm::vec4 Colour{1.0f};
};

struct WeaponModelSettings {
    int Id = 0;
    std::string Name;
    std::vector<WeaponPart> Parts;
};

// A piece a body form wears on one limb (a helmet, a shoulder pad, a belt), placed from the limb's
// centre in the body's build frame.
struct BodyExtra {
    std::string Limb;
    LimbShape Shape;
    glm::vec3 Position{0.0f};
    glm::vec4 Colour{1.0f};
};

// How a body form looks: colours by the body's colour names, how thick its limbs are drawn, how
// big its head is and what it wears.
struct BodyFormSettings {
    int Id = 0;
    std::string Name;
    float Thickness = 1.0f;
    float HeadScale = 1.0f;
    std::map<std::string, glm::vec4> Colours;
    std::vector<BodyExtra> Extras;
};

// A limb's values while the character moves.
struct MovingLimbSettings {
    float Mass = 1.0f;
    std::optional<float> AngularXDrive;
    std::optional<float> AngularYZDrive;
};

// The player's character as content/characters/Hero.json describes it: which humanoid body it
// has and how its hip is held, how it moves, its weapon body and grip, its health and bar, its
// pick-up reach, the limbs lava burns, its effects' colours and its weapon and body-form models.
struct HeroSettings {
    std::string Body = "Humanoid";
    RootJoint Root;

    float Acceleration = 60.0f;
    float RotationSpeed = 7.5f;
    bool DisableGravity = true;
    float MovingMass = 0.3f;
    std::map<std::string, MovingLimbSettings> MovingLimbs;
    float WeaponMovingMass = 1.0f;

    float WeaponMass = 1.0f;
    float WeaponDrag = 8.0f;
    float WeaponAngularDrag = 6.0f;
    std::string Grip = "ForearmR";
    glm::vec3 GripPosition{0.0f};
    glm::vec3 Pointing{0.0f, 1.0f, 0.0f};
    // The weapon's solid shape, the same whichever model is shown: a skin changes only the look.
    // Empty in the file: the first model's parts.
    std::vector<WeaponPart> WeaponHitbox;

    float BaseMaxHealth = 100.0f;
    glm::vec3 BarOffset{0.0f, 1.0f, 0.0f};
    glm::vec2 BarSize{130.0f, 18.0f};  // canvas units of the reference screen
    glm::vec4 BarFill{0.3f, 0.85f, 0.3f, 1.0f};
    glm::vec4 BarBack{0.1f, 0.1f, 0.1f, 1.0f};

    float PickupRadius = 0.7f;
    std::vector<std::string> LavaLimbs;
    glm::vec4 RageColour{1.0f, 0.3f, 0.1f, 1.0f};
    glm::vec4 CapeColour{0.75f, 0.1f, 0.1f, 1.0f};
    std::vector<glm::vec4> ConfettiColours;

    std::vector<WeaponModelSettings> Weapons;
    std::vector<BodyFormSettings> BodyForms;

    // The moving values of a limb: its own entry, else the shared moving mass.
    MovingLimbSettings MovingFor(const std::string& limb) const;

    // Throws engine::ContentError naming the file and the field: a missing or mistyped field, an
    // unknown field, a non-positive mass, drag below 0, a zero pointing direction, no weapon or no
    // body form, a repeated id, an empty weapon, a body form's piece on a limb the body lacks.
    static HeroSettings Read(const engine::ContentNode& node);
    static HeroSettings Load(const std::filesystem::path& file);
    // content/characters/Hero.json, read once.
    static const HeroSettings& Default();
    static std::filesystem::path DefaultFile();
    // The humanoid file the body comes from (content/characters/<Body>.json).
    std::filesystem::path BodyFile() const;
};

}  // namespace game
