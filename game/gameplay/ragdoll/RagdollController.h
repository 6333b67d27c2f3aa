#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/ragdoll/RagdollCollider.h"

#include <vector>

namespace game {

// One per physical body, on its root: knows the body's limbs and gives every limb's rigid body
// the solver iterations the body needs to hold its joints together, once, when created.
class RagdollController : public engine::Component {
public:
    static constexpr int kDefaultSolverIterations = 10;

    const std::vector<engine::Ref<RagdollCollider>>& RagdollColliders() const { return _ragdollColliders; }
    int CustomSolverIterations() const { return _customSolverIterations; }
    void SetCustomSolverIterations(int iterations) { _customSolverIterations = iterations; }
    int CustomSolverVelocityIterations() const { return _customSolverVelocityIterations; }
    void SetCustomSolverVelocityIterations(int iterations) { _customSolverVelocityIterations = iterations; }

    // Collects every limb below the body; replaces the list when it is missing or differs.
    void Init();
    void SetupSolverIterationsValue();

    void OnCreated() override;

private:
    std::vector<engine::Ref<RagdollCollider>> _ragdollColliders;
    int _customSolverIterations = kDefaultSolverIterations;
    int _customSolverVelocityIterations = kDefaultSolverIterations;
};

}  // namespace game
