#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Contact.h"
#include "engine/sequence/Sequence.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"

#include <vector>

namespace game {

class EnemyFacade;
class EnemyHealthController;
class SeparatedPart;

// Decides what a hit does to an enemy. A strike by the player counts only when its impulse
// reaches the damage limit, and then the enemy ignores all damage for a short cool-down; its
// damage grows with the impulse. Every damage drains the enemy's one health pool; each time the
// damage taken passes the break boundary (the maximum over the number of parts at first,
// doubling with each break) the part struck breaks off, and breaking a killing part kills.
// Running out of health kills too, breaking the part struck (or, for a part that never breaks,
// the killing parts). Nothing counts before the level starts or after death.
class EnemyBodyPartController : public engine::Component {
public:
    static constexpr float kDefaultDamageLimit = 5.0f;
    static constexpr float kDefaultDamageApplyDelay = 0.25f;
    static constexpr float kDefaultDestroyDelay = 3.0f;

    struct Tuning {
        float DamageLimit = kDefaultDamageLimit;  // least impulse length of a strike, N s
        float DamageApplyDelay = kDefaultDamageApplyDelay;  // seconds of game time
        float DestroyDelay = kDefaultDestroyDelay;  // seconds from death to removal
    };
    void SetTuning(const Tuning& tuning) { _tuning = tuning; }
    void SetBodyParts(const std::vector<EnemyBodyPart*>& parts);

    const std::vector<engine::Ref<EnemyBodyPart>>& BodyParts() const { return _enemyBodyParts; }
    float DestroyDelay() const { return _tuning.DestroyDelay; }
    float DamageLimit() const { return _tuning.DamageLimit; }
    EnemyFacade* Facade() const { return _enemyFacade.Get(); }
    EnemyHealthController* HealthController() const { return _enemyHealthController.Get(); }
    bool IsAlive() const { return _isAlive; }
    bool IsEnableApplyDamage() const { return _isEnableApplyDamage; }
    float DestructionBoundary() const { return _destructionBoundary; }

    void Init(EnemyFacade& enemyFacade, EnemyHealthController& enemyHealthController);
    void ApplyDamage(EnemyBodyPart& part, float value);
    void ApplyDamageFromPlayer(EnemyBodyPart& part, const engine::Contact& collision, float value);
    void PlayDamageEffects(const engine::Contact& collision);
    void DestroyKillingBodyPart();
    void DestroyAllBodyParts();
    void UpdateDestructionBoundary() { _destructionBoundary *= 2.0f; }
    void Death();
    engine::Sequence EnableApplyDamage();
    // Keeps a loose copy from colliding with what is left of the body.
    void IgnoreOwnBody(SeparatedPart& copy);

    void OnCreated() override;
    void OnStart() override;

private:
    void BreakOrKill(EnemyBodyPart& part, bool isDamageFromPlayer);
    // The player's strike factor: the damage upgrade times the rage factor.
    float StrikeBoost() const;
    void OnLevelStart();

    std::vector<engine::Ref<EnemyBodyPart>> _enemyBodyParts;
    Tuning _tuning;
    engine::Ref<EnemyFacade> _enemyFacade;
    engine::Ref<EnemyHealthController> _enemyHealthController;
    engine::SequenceHandle _coolDown;
    bool _isAlive = true;
    bool _isEnableApplyDamage = false;
    float _destructionBoundary = 30.0f;
};

}  // namespace game
