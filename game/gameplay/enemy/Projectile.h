#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

// A shot or a thrown bomb, taken from the object pool named after its object and fired by an
// enemy's range weapon. Its first contact decides everything (later ones do nothing): an explosive
// projectile bursts and hurts at most one body of the player within a unit, by its damage over the
// distance; any other sticks in what it hit, hurting the player's body when that is what it hit.
// Either way it goes back to its pool a little later.
class Projectile : public engine::Component {
public:
    static constexpr float kExplosionRadius = 1.0f;
    // Seconds until an exploded projectile goes back to its pool; a stuck one waits 1 to 3.
    static constexpr double kExplodedReturnSeconds = 2.0;
    static constexpr float kStuckReturnMinSeconds = 1.0f;
    static constexpr float kStuckReturnMaxSeconds = 3.0f;
    // Distances below this count as this much, so a burst right on a body stays finite.
    static constexpr float kMinDamageDistance = 0.25f;

    struct Parts {
        engine::RigidBody* Body = nullptr;
        engine::Collider* Collider = nullptr;
        engine::MeshRenderer* Mesh = nullptr;
        std::vector<engine::ParticleSystem*> Impact;
    };
    void SetParts(const Parts& parts);
    void SetDamage(float damage) { _damage = damage; }
    float Damage() const { return _damage; }
    void SetExplosive(bool explosive) { _explosive = explosive; }
    bool IsExplosive() const { return _explosive; }
    bool IsCollided() const { return _isCollided; }
    engine::RigidBody* Rigidbody() const { return _rigidbody.Get(); }
    engine::Collider* GetCollider() const { return _collider.Get(); }
    // Called when fired and on the first contact.
    std::function<void()> OnSoot;
    std::function<void()> OnCollision;

    engine::Sequence ReturnInObjectPool(double delay);

    void OnEnabled() override;
    void OnContactBegin(const engine::Contact& contact) override;

private:
    void Explode();
    void Stick(const engine::Contact& contact);

    float _damage = 20.0f;
    bool _explosive = false;
    bool _isCollided = false;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};

}  // namespace game
