#pragma once

#include "engine/core/Scene.h"
#include "game/gameplay/enemy/EnemySettings.h"

namespace game {

// Makes one projectile of a kind, as its pool does when it has none idle: a small body on the
// projectiles' layer that sweeps for thin targets, its look, its impact effect and the
// Projectile itself. It is named after the kind, which is also its pool's name.
class ProjectileBuilder {
public:
    static engine::Entity& Build(engine::Scene& scene, const ProjectileSettings& settings);
};

}  // namespace game
