#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/sequence/Sequence.h"

#include <glm/glm.hpp>

#include <functional>

namespace game {

class AudioSourceManager;
class CameraController;
class EnemyBodyPart;
class EnemyBodyPartController;
class EnemyHealthController;
class EnemyRagdollCollider;
class EnemyType;
class GameSaveManager;
class CollectedBlocksController;
class IDamageFlash;
class PointsLabel;
class UIFacade;

// What the rest of the game sees of one enemy: the feedback of every accepted hit, the reaction
// to a broken part (sound, points, camera shake, the head-shot slow motion, the weapon an arm
// takes with it) and the death: bounty, blocks, the kill events, and the body's removal a few
// seconds later. On the enemy's root.
class EnemyFacade : public engine::Component {
public:
    static constexpr float kDefaultBounty = 300.0f;
    // The points label shows this, whatever the bounty.
    static constexpr int kDestroyPoints = 100;

    struct Parts {
        EnemyType* Type = nullptr;
        EnemyBodyPartController* BodyParts = nullptr;
        EnemyHealthController* Health = nullptr;
        EnemyRagdollCollider* RootBone = nullptr;  // the hip
        PointsLabel* Points = nullptr;
    };

    void Construct(UIFacade& uiFacade, GameSaveManager& gameSaveManager, AudioSourceManager& audioSourceManager,
                   CameraController& cameraController);

    void SetParts(const Parts& parts);
    // The character's damage flash (a component implementing IDamageFlash), if it has one.
    void SetDamageEffect(engine::Component* damageEffectCharacter) { _damageEffectCharacter = damageEffectCharacter; }
    void SetBounty(float bounty) { _bountyForKilling = bounty; }
    float Bounty() const { return _bountyForKilling; }
    glm::vec4 ParticleSystemsColor() const { return _particleSystemsColor; }
    void SetParticleSystemsColor(const glm::vec4& colour) { _particleSystemsColor = colour; }
    // Called first when the enemy dies.
    std::function<void()> BeforeDeath;

    EnemyType* Type() const { return _enemyType.Get(); }
    EnemyBodyPartController* BodyPartController() const { return _bodyPartController.Get(); }
    EnemyHealthController* HealthController() const { return _healthController.Get(); }
    IDamageFlash* DamageEffect() const;
    PointsLabel* CoinsText() const { return _coinsText.Get(); }
    engine::Transform* RootBone() const;
    engine::Transform* Player() const { return _playerTransform ? &_playerTransform->GetTransform() : nullptr; }
    // From the blow that killed it on; the body stays until its removal.
    bool IsDead() const;

    void Init(CollectedBlocksController* collectedBlocksController, engine::Transform& player);
    void ApplyDamage();
    void OnDestroyBodyPart(EnemyBodyPart& enemyBodyPart, bool isDamageFromPlayer);
    void ShowDestroyPoints();
    // Kills the enemy from outside its body parts (a hazard): the same death, once.
    void OnDeath();
    engine::Sequence DeathSequence();

private:
    void PlayDeathFeedback(const EnemyBodyPart& part, bool isDamageFromPlayer);
    void LoseWeapon(const EnemyBodyPart& part);
    // The hip lets go of the world and the limbs of their pose.
    void ReleaseBody();
    float CoinBoost() const;

    UIFacade* _uiFacade = nullptr;
    GameSaveManager* _gameSaveManager = nullptr;
    AudioSourceManager* _audioSourceManager = nullptr;
    CameraController* _cameraController = nullptr;
    engine::Ref<EnemyType> _enemyType;
    engine::Ref<EnemyBodyPartController> _bodyPartController;
    engine::Ref<EnemyHealthController> _healthController;
    engine::Ref<engine::Component> _damageEffectCharacter;
    engine::Ref<EnemyRagdollCollider> _rootBoneCollider;
    engine::Ref<engine::Entity> _rootBone;
    engine::Ref<PointsLabel> _coinsText;
    engine::Ref<engine::Entity> _playerTransform;
    engine::Ref<CollectedBlocksController> _collectedBlocksController;
    float _bountyForKilling = kDefaultBounty;
    glm::vec4 _particleSystemsColor{1.0f};
    bool _deathStarted = false;
};

}  // namespace game
