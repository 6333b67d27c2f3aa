/*
 * Carries a projectile from being enabled, through its first contact, to its release into the
 * pool. OnEnabled arms it, OnContactBegin picks Explode or Stick and starts the timed return. The
 * same object is fired again and again, so what those two switch off OnEnabled has to switch back
 * on. The parts are held as Refs and tested at each use, so a missing part only skips its own
 * step.
 */
#include "game/gameplay/enemy/Projectile.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/enemy/GamePools.h"
#include "game/gameplay/ragdoll/DamageSources.h"
#include "game/gameplay/ragdoll/PlayerRagdollCollider.h"

#include <algorithm>

namespace game {

namespace {

PlayerRagdollCollider* PlayerLimbOf(const engine::RigidBody* body) {
    return body ? body->GetComponent<PlayerRagdollCollider>() : nullptr;
}

}  // namespace

void Projectile::SetParts(const Parts& parts) {
    _rigidbody = parts.Body;
    _collider = parts.Collider;
    _meshRenderer = parts.Mesh;
    _particleSystems.clear();
    for (engine::ParticleSystem* system : parts.Impact) _particleSystems.emplace_back(system);
}

// Undoes the last flight's ending: the collider, the moving body, the contact flag and the mesh
// all come back here. Anything new that Explode or Stick turns off needs its counterpart here.
void Projectile::OnEnabled() {
    if (OnSoot) OnSoot();
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    if (engine::RigidBody* body = _rigidbody.Get()) body->SetKinematic(false);
    _isCollided = false;
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->SetVisible(true);
}

void Projectile::OnContactBegin(const engine::Contact& contact) {
    if (_isCollided) return;
    if (OnCollision) OnCollision();
    _isCollided = true;
    // Stops a return that is already waiting, so the only release still to come is the one started
    // below.
    StopAllSequences();
    if (_explosive) {
        Explode();
        StartSequence(ReturnInObjectPool(kExplodedReturnSeconds));
    } else {
        Stick(contact);
        const float delay = GetWorld().GetRandom().Range(kStuckReturnMinSeconds, kStuckReturnMaxSeconds);
        StartSequence(ReturnInObjectPool(delay));
    }
}

void Projectile::Explode() {
    const glm::vec3 centre = GetTransform().Position();
    if (GameSystems* systems = GameSystems::Of(GetWorld())) {
        for (engine::Collider* found : systems->Physics().OverlapSphere(centre, kExplosionRadius)) {
            engine::RigidBody* body = found->AttachedRigidBody();
            PlayerRagdollCollider* limb = PlayerLimbOf(body);
            if (!limb) continue;
            // The burst finds colliders but measures to the body's position. With damage 20, a
            // body 0.5 away takes 40; one 0.1 away counts as 0.25 and takes 80, the most possible.
            const float distance = std::max(glm::length(body->Position() - centre), kMinDamageDistance);
            limb->ApplyDamage(_damage / distance);
            // Several limbs of the player can lie in the sphere; without this stop each would add
            // its own damage.
            break;
        }
    }
    // Only the mesh is hidden: the entity stays active so that the impact effect can play until
    // the return.
    if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->SetVisible(false);
    for (const auto& system : _particleSystems) {
        if (system) system->Play();
    }
    // Held still, so the effect stays where the burst happened.
    if (engine::RigidBody* body = _rigidbody.Get()) body->SetKinematic(true);
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void Projectile::Stick(const engine::Contact& contact) {
    engine::Collider* collider = _collider.Get();
    if (PlayerRagdollCollider* limb = PlayerLimbOf(contact.OtherBody.Get())) {
        if (collider) collider->SetEnabled(false);
        limb->ApplyDamage(_damage);
        // As a child of the limb, the projectile moves along with it.
        GetTransform().SetParent(&limb->GetTransform());
    } else {
        // A struck thing may have no rigid body, in which case the contact's entity is the one to
        // stick to.
        engine::Entity* struck = contact.OtherBody ? &contact.OtherBody->GetEntity() : contact.OtherEntity.Get();
        if (struck) GetTransform().SetParent(&struck->GetTransform());
        if (collider) collider->SetEnabled(false);
    }
    if (engine::RigidBody* body = _rigidbody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetKinematic(true);
    }
}

engine::Sequence Projectile::ReturnInObjectPool(double delay) {
    co_await engine::Wait(delay);
    // Back out of whatever it stuck in, so the pool keeps it whatever becomes of that.
    GetTransform().SetParent(nullptr);
    GamePools::Of(GetScene()).Release(GetEntity());
}

}  // namespace game
