/*
 * Turns hits on body parts into lost health, broken parts and death. Both damage entry points
 * check that damage is enabled and the enemy alive, drain the shared health and then let
 * BreakOrKill judge the part by the health that is left. OnLevelStart opens the gate, a player's
 * strike closes it, and the EnableApplyDamage sequence opens it again. SetBodyParts has to run
 * before Init, which hands this controller to the listed parts.
 */
#include "game/gameplay/enemy/EnemyBodyPartController.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "game/base/EventManager.h"
#include "game/base/GameSystems.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/SeparatedPart.h"
#include "game/gameplay/level/ParticleSystems.h"
#include "game/gameplay/rage/RageModeController.h"

namespace game {

namespace {

// The player's damage upgrade, a stored multiplier (1 before any upgrade).
constexpr const char* kDamageBoostKey = "DamageBoost";

}  // namespace

void EnemyBodyPartController::SetBodyParts(const std::vector<EnemyBodyPart*>& parts) {
    _enemyBodyParts.clear();
    for (EnemyBodyPart* part : parts) _enemyBodyParts.emplace_back(part);
}

void EnemyBodyPartController::OnCreated() {
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyBodyPartController::OnLevelStart);
}

// With 120 maximum health and 4 parts the boundary becomes 30. Without health or parts the default
// boundary stays, which also avoids dividing by zero.
void EnemyBodyPartController::OnStart() {
    // By now every component of the enemy exists, so the health has its scaled maximum.
    EnemyHealthController* health = _enemyHealthController.Get();
    if (health && !_enemyBodyParts.empty()) {
        _destructionBoundary = health->MaxHealth() / static_cast<float>(_enemyBodyParts.size());
    }
}

void EnemyBodyPartController::OnLevelStart() { _isEnableApplyDamage = true; }

void EnemyBodyPartController::Init(EnemyFacade& enemyFacade, EnemyHealthController& enemyHealthController) {
    _enemyFacade = enemyFacade;
    _enemyHealthController = enemyHealthController;
    for (const auto& part : _enemyBodyParts) {
        if (!part) continue;
        part->Init(*this);
        part->SetParticleColor(enemyFacade.ParticleSystemsColor());
    }
}

// The two factors multiply: an upgrade of 1.5 during a rage factor of 2 gives 3. Without the game
// systems the upgrade counts as 1.
float EnemyBodyPartController::StrikeBoost() const {
    GameSystems* systems = GameSystems::Of(GetWorld());
    const float upgrade = systems ? systems->Prefs().GetFloat(kDamageBoostKey, 1.0f) : 1.0f;
    // Rage mode multiplies strikes while it lasts; without it the factor is 1.
    return upgrade * RageModeController::DamageBoost();
}

void EnemyBodyPartController::ApplyDamageFromPlayer(EnemyBodyPart& part, const engine::Contact& collision, float value) {
    if (!_isEnableApplyDamage || !_isAlive) return;
    const float impulse = collision.ImpulseMagnitude();
    if (impulse < _tuning.DamageLimit) return;
    EventManager::Raise(EventName::HitsCount);
    // Closed before the damage is dealt, so other contacts of the same blow are turned away until
    // the cool-down ends.
    _isEnableApplyDamage = false;
    _coolDown = StartSequence(EnableApplyDamage());
    // An impulse of 20 with a value of 5 and no boost deals 20 / 10 * 5 = 10 damage.
    const float damage = StrikeBoost() * (impulse / 10.0f * value);
    if (EnemyHealthController* health = _enemyHealthController.Get()) health->ApplyDamage(damage);
    PlayDamageEffects(collision);
    if (EnemyFacade* facade = _enemyFacade.Get()) facade->ApplyDamage();
    BreakOrKill(part, true);
}

// Damage from other sources skips the impulse test, the boost and the blood effect, and starts no
// cool-down. It is still refused while a player's strike is cooling down.
void EnemyBodyPartController::ApplyDamage(EnemyBodyPart& part, float value) {
    if (!_isEnableApplyDamage || !_isAlive) return;
    if (EnemyFacade* facade = _enemyFacade.Get()) facade->ApplyDamage();
    if (EnemyHealthController* health = _enemyHealthController.Get()) health->ApplyDamage(value);
    BreakOrKill(part, false);
}

// Reads the health after the damage was taken, so callers must drain it first. With 120 health and
// a boundary of 30, a part breaks below 90; the boundary then doubles to 60 and the next break
// comes below 60. After that it is 120, which no health above zero can pass, so the next break
// comes with death.
void EnemyBodyPartController::BreakOrKill(EnemyBodyPart& part, bool isDamageFromPlayer) {
    EnemyHealthController* health = _enemyHealthController.Get();
    EnemyFacade* facade = _enemyFacade.Get();
    if (!health) return;
    const bool indestructible = part.GetDestructionType() == DestructionType::Indestructible;
    if (health->CurrentHealth() <= 0.0f) {
        if (indestructible) {
            // The part struck cannot break, so the killing parts break in its place.
            DestroyKillingBodyPart();
        } else {
            part.Destroy();
        }
        if (facade) facade->OnDestroyBodyPart(part, isDamageFromPlayer);
        Death();
    } else if (health->CurrentHealth() < health->MaxHealth() - _destructionBoundary && !indestructible) {
        UpdateDestructionBoundary();
        if (facade) facade->OnDestroyBodyPart(part, isDamageFromPlayer);
        part.Destroy();
        if (part.GetDestructionType() == DestructionType::Killing) {
            // Takes away whatever health is left, as a killing part can break while the pool is
            // still partly full.
            health->ApplyDamage(health->CurrentHealth());
            Death();
        }
    }
}

void EnemyBodyPartController::PlayDamageEffects(const engine::Contact& collision) {
    // A contact without points falls back to the enemy's own position, since front() needs a
    // non-empty list.
    const glm::vec3 point = collision.Points.empty() ? GetTransform().Position() : collision.Points.front().Point;
    const EnemyFacade* facade = _enemyFacade.Get();
    ParticleSystems::PlayBloodExplosion(GetWorld(), point, GetTransform().LocalScale(),
                                        facade ? facade->ParticleSystemsColor() : glm::vec4(1.0f));
}

void EnemyBodyPartController::DestroyKillingBodyPart() {
    for (const auto& part : _enemyBodyParts) {
        if (part && part->GetDestructionType() == DestructionType::Killing) part->Destroy();
    }
}

// Indestructible and already broken parts stay as they are, because Destroy returns early for
// them.
void EnemyBodyPartController::DestroyAllBodyParts() {
    for (const auto& part : _enemyBodyParts) {
        if (part) part->Destroy();
    }
}

// The flag lets the death sequence start once, even if several paths report the death. The
// sequence is started on the facade, not on this controller.
void EnemyBodyPartController::Death() {
    if (!_isAlive) return;
    _isAlive = false;
    if (EnemyFacade* facade = _enemyFacade.Get()) facade->StartSequence(facade->DeathSequence());
}

engine::Sequence EnemyBodyPartController::EnableApplyDamage() {
    co_await engine::Wait(_tuning.DamageApplyDelay);
    _isEnableApplyDamage = true;
}

void EnemyBodyPartController::IgnoreOwnBody(SeparatedPart& copy) {
    GameSystems* systems = GameSystems::Of(GetWorld());
    if (!systems) return;
    const std::vector<engine::Collider*> own = GetEntity().GetComponentsInChildren<engine::Collider>(true);
    for (const auto& piece : copy.Colliders()) {
        if (!piece) continue;
        for (engine::Collider* collider : own) {
            // Each piece is paired with the body's colliders one by one; a piece that turns up in
            // the child search is not paired with itself.
            if (collider != piece.Get()) systems->Physics().IgnoreCollision(*piece, *collider);
        }
    }
}

}  // namespace game
