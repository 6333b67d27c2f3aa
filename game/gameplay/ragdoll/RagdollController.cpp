/*
 * Collects the limbs of a body and gives their rigid bodies the configured solver iterations on
 * creation.
 */
#include "game/gameplay/ragdoll/RagdollController.h"

#include "engine/core/Entity.h"

namespace game {

void RagdollController::Init() {
    const std::vector<RagdollCollider*> found = GetEntity().GetComponentsInChildren<RagdollCollider>(true);
    bool same = found.size() == _ragdollColliders.size();
    // The size test comes first, so the loop never indexes past the stored list.
    for (size_t i = 0; same && i < found.size(); ++i) same = _ragdollColliders[i] == found[i];
    if (!same) _ragdollColliders.assign(found.begin(), found.end());
}

void RagdollController::SetupSolverIterationsValue() {
    for (const engine::Ref<RagdollCollider>& limb : _ragdollColliders) {
        if (!limb) continue;
        // The limb's own OnCreated may not have run yet, which would leave Rigidbody null and the
        // body without its iterations.
        limb->Init();
        if (engine::RigidBody* body = limb->Rigidbody()) {
            body->SetSolverIterations(_customSolverIterations);
            body->SetSolverVelocityIterations(_customSolverVelocityIterations);
        }
    }
}

void RagdollController::OnCreated() {
    if (_ragdollColliders.empty()) Init();
    SetupSolverIterationsValue();
}

}  // namespace game
