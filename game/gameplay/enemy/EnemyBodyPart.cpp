/*
 * Ties a group of limbs, their renderers and a blood effect into one part that can break. Init
 * links the limbs to the part and the part to its controller; damage then travels from limb to
 * part to controller, which decides the outcome and calls Destroy. Destroy disables the real limbs
 * and spawns a loose copy in their place. Before Init, damage is dropped and no copy can be
 * spawned.
 */
#include "game/gameplay/enemy/EnemyBodyPart.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/SeparatedPart.h"

namespace game {

// Replaces the earlier lists instead of adding to them. New limbs learn of this part in Init, so
// call this before it.
void EnemyBodyPart::SetParts(const Parts& parts) {
    _name = parts.Name;
    _destructionType = parts.Destruction;
    _bodyPartType = parts.Type;
    _enemyRagdollColliders.clear();
    for (EnemyRagdollCollider* collider : parts.Colliders) _enemyRagdollColliders.emplace_back(collider);
    _skinnedMeshRenderers.clear();
    for (engine::MeshRenderer* renderer : parts.Renderers) _skinnedMeshRenderers.emplace_back(renderer);
    _particleSystem = parts.Blood;
}

std::vector<EnemyRagdollCollider*> EnemyBodyPart::Colliders() const {
    std::vector<EnemyRagdollCollider*> colliders;
    for (const auto& collider : _enemyRagdollColliders) {
        if (collider) colliders.push_back(collider.Get());
    }
    return colliders;
}

// The first limb that still exists decides: its collider's centre if it has one, otherwise its
// transform. With no limb left, the part's own transform stands in.
glm::vec3 EnemyBodyPart::WorldPosition() const {
    for (const auto& limb : _enemyRagdollColliders) {
        if (!limb) continue;
        if (engine::Collider* collider = limb->Collider()) return collider->WorldCenter();
        return limb->GetTransform().Position();
    }
    return GetTransform().Position();
}

void EnemyBodyPart::Init(EnemyBodyPartController& enemyBodyPartController) {
    _enemyBodyPartController = enemyBodyPartController;
    for (const auto& collider : _enemyRagdollColliders) {
        if (collider) collider->SetEnemyBodyPart(this);
    }
}

void EnemyBodyPart::ApplyDamage(float value) {
    if (EnemyBodyPartController* controller = _enemyBodyPartController.Get()) controller->ApplyDamage(*this, value);
}

void EnemyBodyPart::ApplyDamageFromPlayer(const engine::Contact& collision, float value) {
    if (EnemyBodyPartController* controller = _enemyBodyPartController.Get()) {
        controller->ApplyDamageFromPlayer(*this, collision, value);
    }
}

// Breaks the part at most once; a repeated call or an indestructible part returns before anything
// changes. The renderers are hidden, not removed, because the copy made at the end still reads
// their shape, material and pose.
void EnemyBodyPart::Destroy() {
    if (_destructionType == DestructionType::Indestructible || _isDestroy) return;
    if (OnDestroy) OnDestroy();
    _isDestroy = true;
    for (const auto& limb : _enemyRagdollColliders) {
        if (!limb) continue;
        if (engine::Collider* collider = limb->Collider()) collider->SetEnabled(false);
        limb->SetEnabled(false);
    }
    for (const auto& renderer : _skinnedMeshRenderers) {
        if (renderer) renderer->SetVisible(false);
    }
    if (engine::ParticleSystem* blood = _particleSystem.Get()) blood->Play();
    InstantiateSeparatedPart();
}

SeparatedPart* EnemyBodyPart::InstantiateSeparatedPart() {
    EnemyBodyPartController* controller = _enemyBodyPartController.Get();
    if (!controller) return nullptr;
    SeparatedPart::Spec spec;
    // The blood effect sits at the cut, so the copy starts there; a part without one starts from
    // its limb's centre.
    spec.Position = _particleSystem ? _particleSystem->GetTransform().Position() : WorldPosition();
    spec.Rotation = GetTransform().Rotation();
    float mass = 0.0f;
    for (const auto& limb : _enemyRagdollColliders) {
        if (limb && limb->Rigidbody()) mass += limb->Rigidbody()->Mass();
    }
    // The copy weighs as much as its limbs together, so limbs of 2 and 1.5 give 3.5. The fallback
    // of 1 keeps a part without bodies from getting zero mass.
    spec.Mass = mass > 0.0f ? mass : 1.0f;
    for (const auto& renderer : _skinnedMeshRenderers) {
        if (!renderer) continue;
        const engine::Transform& limb = renderer->GetTransform();
        spec.Pieces.push_back({renderer->Shape(), renderer->SharedMaterial(), limb.Position(), limb.Rotation()});
    }
    SeparatedPart& copy = SeparatedPart::Spawn(GetScene(), &controller->GetTransform(), spec);
    // Done before the copy is set moving, as it starts out overlapping the body it broke from.
    controller->IgnoreOwnBody(copy);
    if (engine::RigidBody* body = copy.Rigidbody()) {
        // As a velocity change the push does not depend on mass, so a light hand and a heavy torso
        // leave at the same speed.
        body->AddForce(copy.GetTransform().Up() * kSeparationSpeed, engine::ForceMode::VelocityChange);
        // A tumble of its own, so no two pieces fly alike.
        engine::Random& random = GetWorld().GetRandom();
        body->SetAngularVelocity(glm::vec3(random.Range(-kSpin, kSpin), random.Range(-kSpin, kSpin), random.Range(-kSpin, kSpin)));
    }
    if (EnemyFacade* facade = controller->Facade()) copy.SetParticleColor(facade->ParticleSystemsColor());
    copy.PlayParticles();
    return &copy;
}

void EnemyBodyPart::SetParticleColor(const glm::vec4& colour) {
    engine::ParticleSystem* blood = _particleSystem.Get();
    if (!blood) return;
    for (engine::ParticleSystem* system : blood->GetEntity().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Settings.StartColour = colour;
    }
}

}  // namespace game
