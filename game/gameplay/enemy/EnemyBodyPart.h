#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/enemy/BodyPartType.h"
#include "game/gameplay/enemy/DestructionType.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/RagdollBodyPart.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class EnemyBodyPartController;
class SeparatedPart;

// One breakable piece of an enemy (its head, an arm, a leg, the torso): the limbs that belong to
// it, the skin they wear, and the blood at the cut. Hits on its limbs go to the enemy's body part
// controller; when the controller breaks it, its limbs stop taking hits, its skin vanishes and a
// loose copy of it flies off from the cut in a spray of blood.
class EnemyBodyPart : public RagdollBodyPart {
public:
    // Up the copy's own axis, metres per second, when it breaks off.
    static constexpr float kSeparationSpeed = 5.0f;
    // Most radians per second of the copy's tumble about each axis.
    static constexpr float kSpin = 8.0f;

    struct Parts {
        std::string Name;
        DestructionType Destruction = DestructionType::Destructible;
        BodyPartType Type = BodyPartType::Other;
        std::vector<EnemyRagdollCollider*> Colliders;
        std::vector<engine::MeshRenderer*> Renderers;
        engine::ParticleSystem* Blood = nullptr;  // at the cut
    };
    void SetParts(const Parts& parts);

    const std::string& Name() const { return _name; }
    DestructionType GetDestructionType() const { return _destructionType; }
    BodyPartType GetBodyPartType() const { return _bodyPartType; }
    bool IsDestroyed() const { return _isDestroy; }
    EnemyBodyPartController* Controller() const { return _enemyBodyPartController.Get(); }
    std::vector<EnemyRagdollCollider*> Colliders() const;
    // Where the part is now: the centre of its first limb's collider.
    glm::vec3 WorldPosition() const;
    // Called when the part breaks.
    std::function<void()> OnDestroy;

    void Init(EnemyBodyPartController& enemyBodyPartController);
    void ApplyDamage(float value) override;
    void ApplyDamageFromPlayer(const engine::Contact& collision, float value) override;
    void Destroy();
    SeparatedPart* InstantiateSeparatedPart();
    void SetParticleColor(const glm::vec4& colour);

private:
    std::string _name;
    DestructionType _destructionType = DestructionType::Destructible;
    BodyPartType _bodyPartType = BodyPartType::Other;
    std::vector<engine::Ref<engine::MeshRenderer>> _skinnedMeshRenderers;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<EnemyRagdollCollider>> _enemyRagdollColliders;
    engine::Ref<EnemyBodyPartController> _enemyBodyPartController;
    bool _isDestroy = false;
};

}  // namespace game
