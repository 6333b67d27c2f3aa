#pragma once

#include "engine/core/Scene.h"
#include "game/gameplay/player/HeroSettings.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"

namespace game {

// Builds the player's character: a humanoid ragdoll on the player's layer whose limbs take damage
// for the one PlayerHealthController, a weapon body held in the right hand by a joint and pushed by
// the joystick, a model of every weapon and body form (PlayerSkinController shows the one in
// use), the health bar, the pick-up trigger and the rage and confetti effects. The character's
// root entity carries the controllers; it faces +Z with its feet at its origin.
class HeroBuilder {
public:
    static constexpr const char* kTemplateKey = "Player/Hero";
    static constexpr const char* kRootName = "Hero";
    static constexpr const char* kWeaponName = "Weapon";
    static constexpr const char* kWeaponModelsName = "WeaponModels";
    static constexpr const char* kHitboxName = "WeaponHitbox";
    static constexpr const char* kWeaponTargetName = "WeaponTarget";
    static constexpr const char* kPickupTriggerName = "PickupTrigger";

    static engine::Entity& Build(engine::Scene& scene, engine::Transform* parent, const HeroSettings& settings);

private:
    static HumanoidParameters BodyParameters(const HeroSettings& settings);
    static void AddLimbComponents(const Humanoid& humanoid, const HeroSettings& settings);
    static engine::Entity& BuildWeapon(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                       const HeroSettings& settings);
    static void BuildSkins(engine::Scene& scene, engine::Entity& root, engine::Entity& weapon, const Humanoid& humanoid,
                           const HumanoidParameters& body, const HeroSettings& settings);
    static void BuildEffects(engine::Scene& scene, engine::Entity& root, engine::Entity& weapon,
                             const Humanoid& humanoid, const HeroSettings& settings);
    static void BuildUpgradeAnimations(engine::Scene& scene, engine::Entity& root, engine::Entity& weapon,
                                       const Humanoid& humanoid);
};

}  // namespace game
