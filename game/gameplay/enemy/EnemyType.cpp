/*
 * Stores what a kind of enemy works with, holding the damage flash as a component reference and
 * casting it back to its interface on request.
 */
#include "game/gameplay/enemy/EnemyType.h"

#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/ragdoll/IDamageFlash.h"

namespace game {

void EnemyType::Init(EnemyHealthController& enemyHealthController, IDamageFlash* damageEffectCharacter,
                     engine::Transform& player) {
    _enemyHealthController = enemyHealthController;
    // A cast across to the component side of the object; a null flash stays null.
    _damageEffectCharacter = dynamic_cast<engine::Component*>(damageEffectCharacter);
    _player = player.GetEntity();
}

IDamageFlash* EnemyType::DamageEffect() const { return dynamic_cast<IDamageFlash*>(_damageEffectCharacter.Get()); }

}  // namespace game
