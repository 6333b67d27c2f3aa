#pragma once

#include "engine/core/Scene.h"
#include "game/gameplay/enemy/EnemySettings.h"
#include "game/gameplay/ragdoll/HumanoidBuilder.h"

namespace game {

class EnemyBodyPart;
class EnemyFacade;
class EnemyType;
class EnemyWeapon;

// Builds an enemy by code from its settings: a humanoid ragdoll on the enemies' layer that follows
// an animated idle copy, its limbs grouped into breakable parts with blood at every cut, the
// health pool and bar, the behaviour of its kind with its weapons held in the hands by joints,
// the fight loop that turns it to the player, hops closer and swings, the damage flash and the
// points label. Placed under a level's root, it makes sure the root has the enemy set-up and the
// block drop. The root faces +Z with its feet at its origin.
class EnemyBuilder {
public:
    static constexpr const char* kWeaponName = "Weapon";
    static constexpr const char* kOverlayName = "Overlay";
    static constexpr const char* kPointsName = "Points";

    static engine::Entity& Build(engine::Scene& scene, engine::Transform* parent, const EnemySettings& settings);

private:
    struct Built;

    static void AddLimbs(const Humanoid& humanoid);
    static std::vector<EnemyBodyPart*> BuildParts(engine::Scene& scene, const Humanoid& humanoid,
                                                  const EnemySettings& settings);
    static engine::Entity& BuildWeapon(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                       const EnemyWeaponSettings& weapon, float scale, const std::string& name);
    static EnemyType& BuildType(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                                const EnemySettings& settings, Built& built);
    static void BuildOverlay(engine::Scene& scene, engine::Entity& root, const Humanoid& humanoid,
                             const EnemySettings& settings, Built& built);
    static void BuildFlash(engine::Entity& root, const Humanoid& humanoid);
};

}  // namespace game
