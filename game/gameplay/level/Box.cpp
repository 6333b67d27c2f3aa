/*
 * Turns contact impulses into damage and breaks the box once its strength is used up.
 */
#include "game/gameplay/level/Box.h"

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/common/audio/AudioSourceManager.h"

namespace game {

void Box::OnContactBegin(const engine::Contact& contact) {
    if (isDestroy || !CanBeDestroyedBy(contact.OtherEntity.Get())) return;
    TakeHit(contact.ImpulseMagnitude());
}

void Box::TakeHit(float impulse) {
    if (isDestroy) return;
    // A hit counts in full or not at all: with the defaults, 10 does nothing, while 30 and then 20
    // use up the strength of 50.
    if (impulse > MinimumDamageThreshold()) _strength -= impulse;
    if (_strength > 0.0f) return;
    Destroy();
    if (_audioSourceManager) _audioSourceManager->BoxDestroy();
    // With its collider gone the body has nothing to stand on.
    if (auto* body = GetComponent<engine::RigidBody>()) body->SetEnabled(false);
}

}  // namespace game
