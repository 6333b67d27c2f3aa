#pragma once

#include "engine/core/Entity.h"
#include "engine/pool/ObjectPool.h"
#include "game/gameplay/enemy/EnemyWeapon.h"

#include <string>

namespace game {

class EnemyType;

// A gun (or a throwing hand): each shot takes a projectile from the pool named after the
// projectile template, places it at the spawn point facing the player's hip and sends it there.
// A gun that was let go keeps firing from wherever its spawn point lies.
class EnemyRangeWeapon : public EnemyWeapon {
public:
    // The pool the projectiles come from and how to make one when the pool has none idle.
    void SetProjectile(std::string poolName, engine::ObjectPool::Factory factory);
    const std::string& ProjectileName() const { return _projectileName; }
    void SetSpawnPoint(engine::Transform& spawnPoint) { _spawnPoint = spawnPoint.GetEntity(); }
    engine::Transform* SpawnPoint() const { return _spawnPoint ? &_spawnPoint->GetTransform() : nullptr; }
    float ProjectileVelocity() const { return _projectileVelocity; }
    void SetProjectileVelocity(float metresPerSecond) { _projectileVelocity = metresPerSecond; }
    // Each shot carries this weapon's damage, whichever enemy's weapon made the pooled projectile.
    void SetProjectileDamage(float damage) { _projectileDamage = damage; }
    float ProjectileDamage() const { return _projectileDamage; }
    // Lobbed shots fly an arc under gravity that lands on the hip; plain ones fly straight at it.
    void SetLobbed(bool lobbed) { _lobbed = lobbed; }

    EnemyType* Shooter() const;
    void SetShooter(EnemyType& shooter);

    // The projectile fired, or null when there is nothing to aim at.
    engine::Entity* Shoot();

private:
    glm::vec3 LaunchVelocity(const glm::vec3& from, const glm::vec3& to) const;

    std::string _projectileName;
    engine::ObjectPool::Factory _projectileFactory;
    engine::Ref<engine::Entity> _spawnPoint;
    float _projectileVelocity = 10.0f;
    float _projectileDamage = 20.0f;
    bool _lobbed = false;
    engine::Ref<engine::Component> _shooter;
};

}  // namespace game
