/*
 * Fires pooled projectiles at the shooter's player. Shoot checks that it has a target, a spawn
 * point and a pool name, takes a projectile, then sets its facing, damage and velocity.
 * LaunchVelocity chooses between a straight flight and an arc.
 */
#include "game/gameplay/enemy/EnemyRangeWeapon.h"

#include "engine/core/World.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/enemy/GamePools.h"
#include "game/gameplay/enemy/Projectile.h"

#include <algorithm>

namespace game {

void EnemyRangeWeapon::SetProjectile(std::string poolName, engine::ObjectPool::Factory factory) {
    _projectileName = std::move(poolName);
    _projectileFactory = std::move(factory);
}

// The shooter is held as a plain component because the header only forward-declares EnemyType, so
// it is cast back here. An empty reference gives null, and Shoot then does not fire.
EnemyType* EnemyRangeWeapon::Shooter() const { return dynamic_cast<EnemyType*>(_shooter.Get()); }

void EnemyRangeWeapon::SetShooter(EnemyType& shooter) { _shooter = static_cast<engine::Component*>(&shooter); }

engine::Entity* EnemyRangeWeapon::Shoot() {
    EnemyType* shooter = Shooter();
    engine::Transform* target = shooter ? shooter->Player() : nullptr;
    engine::Transform* spawn = SpawnPoint();
    if (!target || !spawn || _projectileName.empty()) return nullptr;
    const glm::vec3 from = spawn->Position();
    const glm::vec3 to = target->Position();
    // Spawn point and target in the same place leave no direction to face or to normalise.
    if (glm::length(to - from) < 1e-4f) return nullptr;
    engine::ObjectPool& pool = GamePools::WithPool(GetScene(), _projectileName, _projectileFactory);
    engine::Entity* projectile = pool.Get(_projectileName, from);
    if (!projectile) return nullptr;
    projectile->GetTransform().LookAt(to);
    if (auto* shot = projectile->GetComponent<Projectile>()) shot->SetDamage(_projectileDamage);
    if (auto* body = projectile->GetComponent<engine::RigidBody>()) {
        body->SetVelocity(LaunchVelocity(from, to));
        // A projectile from the pool may still be spinning from its last flight.
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    return projectile;
}

glm::vec3 EnemyRangeWeapon::LaunchVelocity(const glm::vec3& from, const glm::vec3& to) const {
    const glm::vec3 offset = to - from;
    if (!_lobbed) return glm::normalize(offset) * _projectileVelocity;
    // A flight time that covers the distance at the weapon's speed, then the start velocity that
    // lands on the target under gravity in that time.
    GameSystems* systems = GameSystems::Of(GetWorld());
    const glm::vec3 gravity = systems ? systems->Physics().Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
    // At speed 10 a target 12 away takes 1.2 s. One only 1 away would take 0.1 s and is raised to
    // 0.2 s. The lower bound on the speed keeps the division away from zero.
    const float flight = std::max(glm::length(offset) / std::max(_projectileVelocity, 0.1f), 0.2f);
    // Solves offset = v * t + g * t * t / 2 for v. For an offset of (12, 0, 0) and 1.2 s under
    // -9.81 the start velocity is about (10, 5.89, 0).
    return offset / flight - 0.5f * gravity * flight;
}

}  // namespace game
