/*
 * Registers a tuned template for each enemy kind and has the game scene create the stats entity.
 * Building from a template loads the kind's named settings, applies the level's tuning and hands
 * the result to EnemyBuilder.
 */
#include "game/gameplay/enemy/EnemyContent.h"

#include "game/core/ContentLoader.h"
#include "game/gameplay/enemy/EnemyBuilder.h"
#include "game/gameplay/enemy/EnemySettings.h"
#include "game/gameplay/enemy/EnemyStats.h"

#include <array>
#include <string>

namespace game {

namespace {

constexpr std::array<const char*, 7> kEnemyKinds = {"Swordsman", "DualSwordsman", "Shooter", "Bomber",
                                                    "Thrower",   "Boss",          "Dummy"};

void AddEnemyStats(engine::Scene& scene) { scene.CreateEntity("EnemyStats").AddComponent<EnemyStats>(); }

}  // namespace

void RegisterEnemyContent(engine::Templates& templates) {
    for (const char* kind : kEnemyKinds) {
        // The builder lambda can run after this loop has ended, so it captures its own string:
        // "Boss" gives the key "Enemies/Boss" and the settings named "Boss".
        const std::string name = kind;
        templates.RegisterTunedTemplate(
            std::string("Enemies/") + kind,
            [name](engine::Scene& scene, engine::Transform* parent, const engine::ContentNode& tuning) -> engine::Entity& {
                return EnemyBuilder::Build(scene, parent, EnemySettings::Named(name).Tuned(tuning));
            });
    }
    templates.ExtendScene(ContentLoader::kGameSceneKey, AddEnemyStats);
}

}  // namespace game
