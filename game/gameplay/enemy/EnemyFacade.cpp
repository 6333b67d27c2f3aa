/*
 * Joins an enemy's behaviour, health, body parts and points label to the game's audio, camera,
 * save and events. SetParts and Construct supply the references, and Init then connects the
 * behaviour and the body parts to the health controller and must follow SetParts. Hits and lost
 * parts arrive as calls that play feedback and take weapons away. Death runs as one sequence that
 * releases the ragdoll, pays the reward, raises the events and finally destroys the entity.
 * References are tested before use, so an enemy lacking a part skips that step.
 */
#include "game/gameplay/enemy/EnemyFacade.h"

#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/common/audio/AudioSourceManager.h"
#include "game/common/haptics/VibrationService.h"
#include "game/core/CameraController.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/enemy/PointsLabel.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/ragdoll/EnemyRagdollCollider.h"
#include "game/gameplay/ragdoll/IDamageFlash.h"
#include "game/persistence/GameSaveManager.h"

#include <fmt/format.h>

namespace game {

namespace {

// The player's coin upgrade, a stored multiplier (1 before any upgrade).
constexpr const char* kCoinBoostKey = "CoinBoost";
constexpr float kPartShakeSeconds = 0.2f;
constexpr float kPartShakeAmplitude = 2.0f;
// What is left of the joints' pull when the body dies: enough to keep it from folding through itself.
constexpr float kDeadDriveShare = 0.05f;

// Scales spring and damper alike, so a spring of 1000 becomes 50 and its damping shrinks in the
// same proportion; the drive's other values stay as they were.
engine::JointDrive Slackened(engine::JointDrive drive) {
    drive.PositionSpring *= kDeadDriveShare;
    drive.PositionDamper *= kDeadDriveShare;
    return drive;
}

}  // namespace

void EnemyFacade::Construct(UIFacade& uiFacade, GameSaveManager& gameSaveManager,
                            AudioSourceManager& audioSourceManager, CameraController& cameraController) {
    _uiFacade = &uiFacade;
    _gameSaveManager = &gameSaveManager;
    _audioSourceManager = &audioSourceManager;
    _cameraController = &cameraController;
}

void EnemyFacade::SetParts(const Parts& parts) {
    _enemyType = parts.Type;
    _bodyPartController = parts.BodyParts;
    _healthController = parts.Health;
    _rootBoneCollider = parts.RootBone;
    // The entity is kept apart from its collider because ReleaseBody destroys the collider, while
    // the death sequence still needs the hip's transform afterwards to drop the blocks.
    _rootBone = parts.RootBone ? &parts.RootBone->GetEntity() : nullptr;
    _coinsText = parts.Points;
}

// Null when the effect is gone or doesn't implement the interface, so callers have to test the
// result.
IDamageFlash* EnemyFacade::DamageEffect() const { return dynamic_cast<IDamageFlash*>(_damageEffectCharacter.Get()); }

engine::Transform* EnemyFacade::RootBone() const { return _rootBone ? &_rootBone->GetTransform() : nullptr; }

bool EnemyFacade::IsDead() const {
    const EnemyBodyPartController* controller = _bodyPartController.Get();
    // Either sign is enough: the flag covers an enemy without a body part controller, and the
    // controller can report death before the sequence has set the flag.
    return _deathStarted || (controller && !controller->IsAlive());
}

void EnemyFacade::Init(CollectedBlocksController* collectedBlocksController, engine::Transform& player) {
    _collectedBlocksController = collectedBlocksController;
    _playerTransform = player.GetEntity();
    EnemyHealthController* health = _healthController.Get();
    // Without a health controller neither the behaviour nor the body parts are initialised, as
    // both take it by reference.
    if (EnemyType* type = _enemyType.Get(); type && health) type->Init(*health, DamageEffect(), player);
    if (EnemyBodyPartController* controller = _bodyPartController.Get(); controller && health) {
        controller->Init(*this, *health);
    }
}

void EnemyFacade::ApplyDamage() {
    if (_audioSourceManager) _audioSourceManager->EnemyBlow();
    if (IDamageFlash* flash = DamageEffect()) flash->Play();
}

void EnemyFacade::OnDestroyBodyPart(EnemyBodyPart& enemyBodyPart, bool isDamageFromPlayer) {
    PlayDeathFeedback(enemyBodyPart, isDamageFromPlayer);
    ShowDestroyPoints();
    if (_cameraController) _cameraController->SetCameraShake(kPartShakeSeconds, kPartShakeAmplitude);
    LoseWeapon(enemyBodyPart);
}

void EnemyFacade::PlayDeathFeedback(const EnemyBodyPart& part, bool isDamageFromPlayer) {
    // Slow motion needs all of these: a hit by the player, a killing part and a camera that has
    // zoom enabled. Otherwise just the ordinary death sound plays, even for a part that doesn't
    // kill.
    const bool headshot = isDamageFromPlayer && part.GetDestructionType() == DestructionType::Killing &&
                          _cameraController && _cameraController->IsZoomEnable();
    if (!headshot) {
        if (_audioSourceManager) _audioSourceManager->EnemyDeath();
        return;
    }
    EventManager::Raise(EventName::Headshots);
    // No null check is needed here, since headshot is true only with a camera controller.
    _cameraController->StartCameraZoom();
    VibrationService::SlowMoEffect();
    if (_audioSourceManager) _audioSourceManager->EnemyDeathWithSlowMo();
}

void EnemyFacade::ShowDestroyPoints() {
    PointsLabel* label = _coinsText.Get();
    if (!label) return;
    // Hidden and shown again, so its appear animation starts over.
    label->GetEntity().SetActive(false);
    if (engine::Text* text = label->GetText()) text->Value = fmt::format("{}", kDestroyPoints);
    label->GetEntity().SetActive(true);
}

void EnemyFacade::LoseWeapon(const EnemyBodyPart& part) {
    const BodyPartType side = part.GetBodyPartType();
    // Losing a part other than an arm leaves the weapons alone.
    if (side != BodyPartType::ArmLeft && side != BodyPartType::ArmRight) return;
    // A melee enemy is told which side was lost, so it can drop the weapon of that arm; a shooter
    // gets no side, so losing either arm costs it the weapon.
    if (auto* melee = dynamic_cast<EnemyMelee*>(_enemyType.Get())) melee->DestroyWeapon(side);
    if (auto* shooter = dynamic_cast<EnemyShooter*>(_enemyType.Get())) shooter->DestroyWeapon();
}

void EnemyFacade::OnDeath() {
    EnemyBodyPartController* controller = _bodyPartController.Get();
    if (controller) {
        // With a controller, death is handed over to it; the sequence is started directly only for
        // an enemy that has none.
        controller->Death();
    } else if (!_deathStarted) {
        StartSequence(DeathSequence());
    }
}

float EnemyFacade::CoinBoost() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    return systems ? systems->Prefs().GetFloat(kCoinBoostKey, 1.0f) : 1.0f;
}

// Frees the hip from its joint and collider so that the ragdoll can fall. The joint is fetched
// through the collider, so it has to go first. Without the collider, as on a second call, nothing
// happens, which also keeps the drives from being weakened twice.
void EnemyFacade::ReleaseBody() {
    EnemyRagdollCollider* hip = _rootBoneCollider.Get();
    if (!hip) return;
    engine::Entity& entity = hip->GetEntity();
    if (engine::ConfigurableJoint* joint = hip->Joint()) {
        joint->SetEnabled(false);
        entity.DestroyComponent(*joint);
    }
    hip->SetEnabled(false);
    entity.DestroyComponent(*hip);
    // The limbs stop holding the pose: the body crumples as it falls.
    for (engine::ConfigurableJoint* joint : entity.GetComponentsInChildren<engine::ConfigurableJoint>()) {
        joint->SetAngularXDrive(Slackened(joint->AngularXDrive()));
        joint->SetAngularYZDrive(Slackened(joint->AngularYZDrive()));
    }
}

engine::Sequence EnemyFacade::DeathSequence() {
    // A repeated start ends here, so the bounty, the blocks and the death events come once per
    // enemy.
    if (_deathStarted) co_return;
    // Set before the callback and the first wait, so IsDead is already true while they run.
    _deathStarted = true;
    if (BeforeDeath) BeforeDeath();
    if (auto* bomber = dynamic_cast<EnemyBomber*>(_enemyType.Get())) {
        engine::Ref<EnemyBodyPartController> controller = _bodyPartController;
        // The sequence waits for the explosion before the body is released. The callback holds its
        // own reference and tests it, as the controller may be gone by the time it is called.
        co_await bomber->ExplosionSeq([controller] {
            if (controller) controller->DestroyAllBodyParts();
        });
    }
    ReleaseBody();
    if (EnemyType* type = _enemyType.Get()) type->OnDeath();
    CollectedBlocksController* blocks = _collectedBlocksController.Get();
    if (engine::Transform* hip = RootBone(); blocks && hip) blocks->DropDownBlocks(*hip);
    // The stored boost multiplies the bounty: 10 at a boost of 1.5 pays 15, and with no boost
    // saved the factor is 1.
    if (_gameSaveManager) _gameSaveManager->AddCurrency(CurrencyType::Soft, _bountyForKilling * CoinBoost());
    VibrationService::EnemyDead();
    EventManager::Raise(EventName::EnemyDeath);
    EventManager::Raise(EventName::DeathEnemy);
    const EnemyBodyPartController* controller = _bodyPartController.Get();
    // The body stays in the scene for this delay. Destroying the entity comes last because the
    // sequence uses its members up to this point.
    co_await engine::Wait(controller ? controller->DestroyDelay() : EnemyBodyPartController::kDefaultDestroyDelay);
    GetEntity().Destroy();
}

}  // namespace game
